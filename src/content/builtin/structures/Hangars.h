#pragma once

#include "content/builtin/kit/Plot.h"

/// A hangar is 20 m wide and 24 m deep, about its plot. It has a gateway of 4 m in the middle of its front, and a door
/// in the middle of its back. Each function that lays a floor returns the middle of it.
namespace taltrove::builtin {

Plot hangarWalls(const Plot& plot);
/// Only a roof on columns.
Plot openHangar(const Plot& plot);
Plot emptyHangar(const Plot& plot);
/// Racks on the left, drums and crates on the right and an office in the far right corner, round a free aisle.
Plot stockedHangar(const Plot& plot);

}  // namespace taltrove::builtin
