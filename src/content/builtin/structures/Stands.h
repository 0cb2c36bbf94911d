#pragma once

#include "content/builtin/kit/Scenery.h"
#include "content/builtin/kit/Walls.h"

/// Places for targets. Unless it says otherwise, each returns the middle of the board that they stand on.
namespace taltrove::builtin {

/// Side by side, about the plot.
void lineUp(const Plot& plot, float gap, Keys things, float scale = 1);
/// Rows of tins, each one shorter than the one below.
void pyramid(const Plot& plot, int rows, thing::Key tin, float scale = 1);

/// A board 3 m long before a wall that stops the bullets.
Plot targetStand(const Plot& plot, look::Name look = look::whiteBrick);
/// The same between side walls and under a roof.
Plot closedStand(const Plot& plot, look::Name look = look::redBrick);
/// With a globe at either end of the board, which leaves 1.8 m between them.
Plot lampStand(const Plot& plot, look::Name look = look::blueBrick);

inline constexpr float boothSide = 3;
/// A lit hut, whose board stands before its back wall, seen through that opening in its front.
Plot booth(const Plot& plot, const Opening& front, look::Name look = look::redBrick, look::Name roof = look::clayTiles);

/// A classical column. Returns the top of its capital.
Plot column(const Plot& plot, float height, float width = 0.9f);
/// With three balls of that kind balanced on one another. Returns them from the top down.
std::vector<Placed> ballColumn(const Plot& plot, thing::Key ball, float height = 5);

/// Bottles and tins on crates. Eleven targets.
void picnicTargets(const Plot& plot);
/// Three paper targets before a wall.
void paperTargets(const Plot& plot);

/// A roofed platform, 4 m square, with a ladder up the middle of its front. `storeys` are 3 m each. Returns the
/// middle of its floor.
Plot watchtower(const Plot& plot, int storeys = 2);

}  // namespace taltrove::builtin
