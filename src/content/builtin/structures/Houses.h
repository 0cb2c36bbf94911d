#pragma once

#include "content/builtin/kit/Plot.h"

namespace taltrove::builtin {

/// The middle of the house, on each of its floors.
struct Floors {
    Plot ground, upper;
};

/// 11 m by 7. Its door, at x = -1, leads into the living room; the kitchen lies to the right, through a doorway at
/// (0.5, -1). Stairs rise to the left along the back wall, from (-0.5, 2.7) to (-4.7, 2.7), into a bedroom whose door
/// at (0.5, 0) opens on the terrace over the kitchen.
Floors cottage(const Plot& plot, look::Name look = look::redBrick);

/// 22 m by 15. Its door is in the middle of the front, and stairs rise along the middle of the hall from z = 0 to 5.
/// Each floor has four rooms, entered from the hall at (±3, ±5.5), whose front windows are panes at x = ±5 and ±8.5.
Floors manor(const Plot& plot, look::Name look = look::yellowBrick);

}  // namespace taltrove::builtin
