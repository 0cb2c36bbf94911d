#pragma once

#include <vector>

#include "content/builtin/kit/Plot.h"

namespace taltrove::builtin {

/// Flights of open steps between landings on slender piers, each flight turned by `bend` degrees from the one
/// before. Returns the middles of the landings, heading onwards.
std::vector<Plot> skyStairs(const Plot& foot, int flights, float bend);

/// A square terrace of that width, on a pier that reaches down to the ground. The plot is its top.
void skyTerrace(const Plot& top, float width);

}  // namespace taltrove::builtin
