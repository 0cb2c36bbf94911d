#pragma once

#include <optional>
#include <string>

#include "engine/host/SingleCopy.h"

namespace taltrove {

/// What a start that did not get the data folder `folder` tells the player, in the player's language: what came of
/// it, and why. `file` is the file that it was to hand over, if any. Empty for a claim that was taken or a file that
/// was handed over.
std::string startNotice(const SingleCopy::Outcome& outcome, const Path& folder, const std::optional<std::string>& file);

}  // namespace taltrove
