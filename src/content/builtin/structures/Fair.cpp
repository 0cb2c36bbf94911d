/*
 * Makes fairground fittings from a few shared helpers. Circle and abreast turn one plot into many,
 * and panel stretches a floor tile into a coloured box; the larger pieces loop over such plots and
 * place a box on each. Striped pieces count their parts from 0 and let stripe choose between the
 * colour and white. The functions keep no state, and sizes are worked out from the arguments so
 * that neighbouring parts meet.
 */
#include "content/builtin/structures/Fair.h"

namespace taltrove::builtin {
namespace {

constexpr look::Name white = look::pearl;
constexpr float cloth = 0.03f;

/// Coloured at both ends of an odd number of stripes.
look::Name stripe(int index, look::Name colour) {
    return index % 2 ? white : colour;
}

}  // namespace

Placed panel(const Plot& plot, Vec3 size, look::Name colour) {
    return plot.fit(thing::floorTile, size, {.look = colour});
}

std::vector<Plot> circle(const Plot& centre, int count, float radius) {
    std::vector<Plot> plots;
    for (int i = 0; i < count; ++i) plots.push_back(centre.bearing(360 * float(i) / float(count), radius));
    return plots;
}

std::vector<Plot> abreast(const Plot& middle, int count, float gap) {
    std::vector<Plot> plots;
    // Dividing as floats keeps the half step that an even count needs: 4 plots with a gap of 2.6
    // lie at -3.9, -1.3, 1.3 and 3.9.
    for (int i = 0; i < count; ++i) plots.push_back(middle.at(gap * (float(i) - float(count - 1) / 2), 0));
    return plots;
}

void display(const std::vector<Plot>& plots, Keys kinds, float scale) {
    // The kinds repeat when there are more plots than kinds. They must not be empty unless the
    // plots are too, because of the remainder.
    for (std::size_t i = 0; i < plots.size(); ++i) plots[i].put(kinds.begin()[i % kinds.size()], {.scale = scale});
}

void awning(const Plot& plot, Vec3 size, look::Name colour) {
    constexpr float slope = 16, stripeWidth = 0.55f, post = 0.12f, valance = 0.28f;
    const float rise = size.z * std::tan(radians(slope));
    for (const Plot& side : abreast(plot, 2, size.x - 2 * post)) {
        timber(side.at(0, post - size.z / 2), {post, size.y, post});
        timber(side.at(0, size.z / 2 - post), {post, size.y + rise - post / 2, post});
    }
    // Setting the lowest bit makes the count odd, so both outer stripes get the colour. A width of
    // 3.8 gives 7 stripes; 4.4 would give 8, which becomes 9. The stripe width is then adjusted to
    // fill the size exactly.
    const int count = roundToInt(size.x / stripeWidth) | 1;
    const float width = size.x / float(count);
    for (int index = 0; const Plot& strip : abreast(plot.up(size.y), count, width)) {
        const look::Name look = stripe(index++, colour);
        strip.fit(thing::floorTile, {width, cloth, std::hypot(size.z, rise)}, {.look = look, .tilt = {-slope, 0, 0}});
        panel(strip.at(0, cloth - valance, -size.z / 2 - cloth / 2), {width, valance, cloth}, look);
    }
}

Plot stall(const Plot& plot, look::Name colour) {
    awning(plot, {3.8f, 2.6f, 2.4f}, colour);
    plot.at(0, 1.08f).fit(thing::woodPanel, {3.4f, 3.1f, 0.08f});
    return timber(panel(plot.at(0, -0.75f), {3.3f, 0.9f, 0.6f}, colour), {3.4f, 0.07f, 0.8f});
}

void bunting(const Plot& from, const Plot& to, float height) {
    constexpr look::Name colours[] = {look::redMosaic, look::goldMosaic, look::blueMosaic, white, look::greenMosaic};
    constexpr float gap = 0.75f, pennant = 0.34f;
    const float length = distance(from.position(), to.position());
    for (const Plot& end : {from, to}) timber(end, {0.14f, height + 0.25f, 0.14f});
    // The line's plot is halfway between the poles, and the turn by 90 lays its x axis along the
    // line, as both the timber and abreast need.
    const Plot line = from.headingFor(to).at(0, height, length / 2).turned(90);
    timber(line, {length, cloth, cloth});
    for (std::size_t index = 0; const Plot& spot : abreast(line, int(length / gap), gap))
        spot.up(cloth - pennant * std::sqrt(2.f))
            .fit(thing::floorTile, {pennant, pennant, cloth / 2},
                 {.look = colours[index++ % std::size(colours)], .tilt = {0, 0, 45}});
}

void banner(const Plot& plot, look::Name colour, float height) {
    const float length = 0.45f * height;
    // The offset of 0.09 is half the pole plus half the crossbar, which puts the bar right against
    // the front of the pole.
    const Plot top = timber(plot, {0.12f, height, 0.12f}).at(0, -0.3f, -0.09f);
    timber(top, {1.1f, 0.06f, 0.06f});
    panel(top.up(-length), {0.9f, length, cloth}, colour);
    panel(top.up(-length - 0.2f), {0.9f, 0.2f, cloth}, look::goldMosaic);
}

void hoop(const Plot& centre, float radius, Vec2 size, look::Name colour, int sides) {
    // This is the side of the polygon along the inner face, at radius - size.y / 2, so the pieces
    // touch there without overlapping. An even number of sides keeps the colours alternating where
    // the ring closes.
    const float length = (2 * radius - size.y) * std::tan(radians(180 / float(sides)));
    for (int index = 0; const Plot& side : circle(centre, sides, radius))
        panel(side, {length, size.x, size.y}, stripe(index++, colour));
}

Plot grandstand(const Plot& plot, float length, int rows, look::Name look) {
    constexpr float rise = 0.5f, depth = 0.9f;
    Plot top = plot;
    for (int index = 0; index < rows; ++index)
        top = plot.at(0, depth * (float(index) + 0.5f)).block({length, rise * float(index + 1), depth}, look);
    return top;
}

}  // namespace taltrove::builtin
