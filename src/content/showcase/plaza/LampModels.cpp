/*
 * Shapes the lamps' wrought iron and glass, with dimensions chosen so that post, lantern and chain
 * meet when a lantern's middle is placed at `postHeight` or `chainLength` below a ceiling.
 */
#include "content/showcase/plaza/LampModels.h"

#include "content/kit/Shapes.h"
#include "content/showcase/plaza/Surfaces.h"

namespace taltrove::content::plaza {

using namespace kit;

Model lampPost() {
    const Outline profile{{0.24f, 0},      {0.24f, 0.14f}, {0.15f, 0.24f}, {0.12f, 0.85f}, {0.15f, 0.92f},
                          {0.065f, 1.05f}, {0.045f, 2.9f}, {0.1f, 2.97f},  {0.04f, 3.06f}, {0.14f, postHeight - 0.26f}};
    return lathe(profile, 8).paint(wroughtIron);
}

Model lantern() {
    constexpr int sides = 6;
    const Model glass = cone(0.15f, 0.26f, 0.48f, sides).faceted();
    const Model hood =
        lathe({{0, 0.24f}, {0.33f, 0.24f}, {0.1f, 0.42f}, {0.03f, 0.46f}, {0.05f, 0.52f}, {0, 0.62f}}, sides);
    // Follows the slope of the glass, from radius 0.15 at the bottom to 0.26 at the top; change
    // both together.
    const Model ribs = rod({0, -0.24f, 0.15f}, {0, 0.24f, 0.26f}, 0.014f, 3).around(sides);
    return glass.paint(glowing(), Color::hex(0xb8b8b0)) +
           (hood + ribs + cylinder(0.17f, 0.04f, sides).at(0, -0.25f, 0)).paint(wroughtIron);
}

Model lanternChain() {
    // Starts inside the hood, whose tip is at 0.62, so no gap shows.
    return rod({0, 0.55f, 0}, {0, chainLength, 0}, 0.015f, 4).paint(wroughtIron);
}

}  // namespace taltrove::content::plaza
