/*
 * Lays walls, roofs, stairs and pillars in the local frame of a Plot, where x runs along the piece
 * and y up. The opening helpers only describe holes; wall lays blocks round each hole and adds its
 * filling, and room is four turned calls of wall. Functions that return a Plot hand back where
 * building goes on, so a room's result can carry a roof. Nothing is kept between calls.
 */
#include "content/builtin/kit/Walls.h"

namespace taltrove::builtin {

Opening door(float x, thing::Key key, look::Name look) {
    const bool isVault = std::string_view{key} == thing::vaultDoor;
    return {x, isVault ? Vec2{1.5f, 2.5f} : Vec2{1, 2.25f}, 0, key, look};
}

Opening window(float x, float sill) {
    return {x, Vec2{1}, sill, thing::casement};
}

Opening glazing(float x, Vec2 size, float sill, look::Name look) {
    return {x, size, sill, thing::pane, look};
}

Plot wall(const Plot& plot, Vec2 size, look::Name look, const Openings& openings, float thickness) {
    const auto lay = [&](float left, float right, float bottom, float top) {
        // Pieces of a centimetre or less are dropped, negative ones too: a door with sill 0 asks
        // for a strip from 0 to 0 below it and gets none.
        constexpr float sliver = 0.01f;
        if (right - left > sliver && top - bottom > sliver)
            plot.at((left + right) / 2, bottom, 0).block({right - left, top - bottom, thickness}, look);
    };
    float laidTo = -size.x / 2;
    // Openings must come in rising x without overlap. Were a right-hand one listed first, the
    // full-height piece before it would close the left one.
    for (const Opening& opening : openings) {
        const float left = opening.x - opening.size.x / 2, right = left + opening.size.x;
        lay(laidTo, left, 0, size.y);
        lay(left, right, 0, opening.sill);
        lay(left, right, opening.sill + opening.size.y, size.y);
        laidTo = right;
        if (!opening.filling) continue;

        const Plot sill = plot.at(opening.x, opening.sill, 0);
        // A pane is stretched to the hole; other fillings go in unscaled, so their Opening has to
        // carry matching numbers.
        if (std::string_view{opening.filling} == thing::pane)
            sill.fit(thing::pane, {opening.size, 0.02f}, {.look = opening.look});
        else
            sill.put(opening.filling, {.look = opening.look});
    }
    lay(laidTo, size.x / 2, 0, size.y);
    return plot.up(size.y);
}

Plot room(const Plot& plot, Vec3 size, look::Name look, const Sides& sides) {
    const float toFront = (size.z - wallThickness) / 2, toSide = (size.x - wallThickness) / 2;
    // Side walls fit between the long ones, so that corners are not laid twice: a depth of 6 gives
    // sides of 5.5.
    const Vec2 longWall{size.x, size.y}, sideWall{size.z - 2 * wallThickness, size.y};
    wall(plot.at(0, -toFront), longWall, look, sides.front);
    wall(plot.turned(180).at(0, -toFront), longWall, look, sides.back);
    wall(plot.turned(90).at(0, -toSide), sideWall, look, sides.left);
    wall(plot.turned(-90).at(0, -toSide), sideWall, look, sides.right);
    return plot.up(size.y);
}

void gableRoof(const Plot& plot, Vec3 size, look::Name look) {
    for (const float side : {0, 180})
        plot.turned(side).at(0, -size.z / 4).fit(thing::roofSlope, {size.x, size.y, size.z / 2}, {.look = look});
}

void pitchedRoof(const Plot& eaves, Vec3 size, look::Name masonry, look::Name roofing) {
    constexpr float thickness = 0.2f;
    const float halfSpan = size.z / 2, overhang = 0.25f + 0.03f * size.z;
    const float pitch = std::atan2(size.y, halfSpan), reach = halfSpan + overhang;
    for (const float side : {0, 180}) {
        const Plot half = eaves.turned(side);
        half.at(0, -halfSpan / 2).turned(90).fit(thing::wedge, {halfSpan, size.y, size.x}, {.look = masonry});
        // Lowered by what the slope drops over its overhang, so that the ridge stays at `size.y`:
        // depth 6 and rise 2.2 give an overhang of 0.43 and a drop of 0.32, from which a reach of
        // 3.43 climbs 2.52.
        half.at(0, -overhang * std::tan(pitch), -(reach + thickness * std::sin(pitch)) / 2)
            .fit(thing::roofSlope, {size.x + 2 * overhang, thickness, reach / std::cos(pitch)},
                 {.look = roofing, .tilt = {-degrees(pitch), 0, 0}});
    }
    eaves.up(size.y - 0.04f).fit(thing::woodenBeam, {size.x + 2 * overhang + 0.1f, thickness + 0.04f, 0.26f});
}

Plot stairs(const Plot& plot, Vec3 size, look::Name look) {
    constexpr float highestStep = 0.22f;
    // Rounded up, so that no step is higher than 0.22: a height of 0.6 gives three steps of 0.2.
    const int count = int(std::ceil(size.y / highestStep));
    const float rise = size.y / float(count), tread = size.z / float(count);
    for (int step = 0; step < count; ++step)
        plot.at(0, tread * (float(step) + 0.5f)).block({size.x, rise * float(step + 1), tread}, look);
    return plot.at(0, size.y, size.z);
}

Plot pillar(const Plot& plot, float height, float width, look::Name look) {
    // Base and cap count towards the height, which must exceed 0.24 to leave a shaft.
    constexpr float moulding = 0.12f;
    const Vec3 slab{width + moulding, moulding, width + moulding};
    return plot.block(slab, look::limestone)
        .block({width, height - 2 * moulding, width}, look)
        .block(slab, look::limestone);
}

Plot gardenWall(const Plot& plot, Vec2 size, look::Name look) {
    constexpr float coping = 0.08f, thickness = 0.35f;
    return plot.block({size.x, size.y - coping, thickness}, look)
        .block({size.x, coping, thickness + coping}, look::limestone);
}

}  // namespace taltrove::builtin
