#pragma once

#include <vector>

#include "content/builtin/kit/Scenery.h"

/// The trappings of markets, games and fairs. Their colours are tile looks.
namespace taltrove::builtin {

/// A box in a tile look.
Placed panel(const Plot& plot, Vec3 size, look::Name colour);
/// So many plots evenly round this one, each heading outwards; the first lies straight ahead.
std::vector<Plot> circle(const Plot& centre, int count, float radius);
/// So many plots in a line along x, with their middle on this one.
std::vector<Plot> abreast(const Plot& middle, int count, float gap);
/// One thing on each of the plots, taking the kinds in turn.
void display(const std::vector<Plot>& plots, Keys kinds, float scale = 1);

/// A striped awning on four posts, falling towards the front, where it is `size.y` high.
void awning(const Plot& plot, Vec3 size, look::Name colour);
/// An awning over a counter, with a wall behind. Returns the counter's top.
Plot stall(const Plot& plot, look::Name colour);
/// Pennants on a line between two poles.
void bunting(const Plot& from, const Plot& to, float height = 4.5f);
/// A long flag that hangs from a pole's crossbar.
void banner(const Plot& plot, look::Name colour, float height = 5);
/// A closed ring of straight pieces; `size` is their height and thickness.
void hoop(const Plot& centre, float radius, Vec2 size, look::Name colour, int sides = 12);
/// Stone seats in rows that rise ahead. Returns the middle of the top one.
Plot grandstand(const Plot& plot, float length, int rows, look::Name look);

}  // namespace taltrove::builtin
