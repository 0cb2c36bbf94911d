#pragma once

#include "content/builtin/kit/Plot.h"

/// All are lit after dark.
namespace taltrove::builtin {

/// A lantern on a post. A bullet breaks it.
void lanternPost(const Plot& plot);
/// A tall post whose lamp hangs from an arm, to the plot's right.
void streetlight(const Plot& plot);
/// With a globe on either side. A bullet breaks them.
void twinStreetlight(const Plot& plot);
/// A tiled canopy on two posts, 3 m wide, that lights what stands under it.
void downlight(const Plot& plot);

}  // namespace taltrove::builtin
