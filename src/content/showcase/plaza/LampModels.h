#pragma once

#include "content/kit/Model.h"

namespace taltrove::content::plaza {

inline constexpr float postHeight = 3.5f, chainLength = 1.1f;

/// Stands on the origin, and carries a lantern at `postHeight`.
kit::Model lampPost();
/// About the origin. Its glass is `glowing`.
kit::Model lantern();
/// Runs up from a lantern to a ceiling `chainLength` above its middle.
kit::Model lanternChain();

}  // namespace taltrove::content::plaza
