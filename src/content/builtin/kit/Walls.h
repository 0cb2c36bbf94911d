#pragma once

#include <vector>

#include "content/builtin/kit/Plot.h"

/// Masonry from few, large blocks.
namespace taltrove::builtin {

inline constexpr float wallThickness = 0.25f;
inline constexpr float storeyHeight = 3;

/// A hole in a wall, and what is fitted into it.
struct Opening {
    float x;  ///< Of its middle, from the wall's, as seen from the front.
    Vec2 size;
    float sill = 0;
    thing::Key filling = nullptr;
    look::Name look = nullptr;
};
/// From left to right.
using Openings = std::vector<Opening>;

Opening door(float x, thing::Key key = thing::plankDoor, look::Name look = nullptr);
/// A casement, which opens but stops bullets.
Opening window(float x, float sill = 1);
/// A pane, which a bullet breaks and passes.
Opening glazing(float x, Vec2 size, float sill = 1, look::Name look = nullptr);

/// Along x, with its middle on the plot; `size` is length and height. Doors and windows open away from the front.
/// Returns its top.
Plot wall(const Plot& plot, Vec2 size, look::Name look, const Openings& openings = {}, float thickness = wallThickness);

/// Each as seen from outside.
struct Sides {
    Openings front = {}, back = {}, left = {}, right = {};
};
/// Four walls of that outer size round the plot. Returns the middle of their top.
Plot room(const Plot& plot, Vec3 size, look::Name look, const Sides& sides = {});

/// Two slopes whose ridge runs along x; `size.y` is its rise.
void gableRoof(const Plot& plot, Vec3 size, look::Name look = look::clayTiles);
/// The same for a building of that size: gables of its masonry, under slopes that overhang it.
void pitchedRoof(const Plot& eaves, Vec3 size, look::Name masonry, look::Name roofing = look::clayTiles);
/// Solid steps that rise ahead from the plot, over `size.z`. Returns the middle of the last one's far edge.
Plot stairs(const Plot& plot, Vec3 size, look::Name look);
/// A shaft with a base and a cap. Returns its top.
Plot pillar(const Plot& plot, float height, float width, look::Name look);
/// A low wall with a coping, along x.
Plot gardenWall(const Plot& plot, Vec2 size, look::Name look);

}  // namespace taltrove::builtin
