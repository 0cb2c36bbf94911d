/*
 * Composes plants, paths, fences and small furniture from plots and single pieces. Chance comes
 * from diceFor(), which seeds itself from the position, so a recipe gives the same scenery each
 * time and moving a plot changes it. Things laid along a line share Stretch, which cuts the
 * distance into equal parts. Plants drop to the terrain, while what is built stays at the height
 * of its plot.
 */
#include "content/builtin/kit/Scenery.h"

#include "engine/math/Random.h"

namespace taltrove::builtin {
namespace {

Random diceFor(const Plot& plot) {
    constexpr float centimetres = 100;
    // Whole centimetres make the seed: x 1.5 and z 2 give 150 and 200. Height and heading don't
    // count, and the sign is dropped, so places mirrored about an axis get the same dice.
    const glm::u64vec3 place{glm::abs(plot.position()) * centimetres};
    return Random{place.x << 24 | place.z};
}

// Starts over after the last kind. The list must not be empty, as its size is the divisor.
thing::Key inTurn(Keys kinds, int index) {
    return kinds.begin()[index % std::ssize(kinds)];
}

/// The line between two plots, cut into equal parts.
struct Stretch {
    // Heading for the far end and then turning left puts x along the line. The 0.01 forgives a
    // slight excess: 5.02 m in parts of up to 2.5 m makes two, not three. The length must be
    // declared before the parts, which are computed from it.
    Stretch(const Plot& from, const Plot& to, float longestPart)
        : start(from.headingFor(to).turned(-90)),
          length(distance(from.position(), to.position())),
          parts(std::max(1, int(std::ceil(length / longestPart - 0.01f)))) {}

    float partLength() const { return length / float(parts); }
    /// With x along the line.
    Plot after(float partCount) const { return start.at(partLength() * partCount, 0); }

    Plot start;
    float length;
    int parts;
};

}  // namespace

void plant(const Plot& plot, thing::Key key, float scale) {
    constexpr float sunk = 0.03f;
    Random dice = diceFor(plot);
    // The turn is drawn before the size; swapping the two would change every plant already placed.
    const Plot spot = plot.onGround().up(-sunk).turned(dice.range(0, 360));
    spot.put(key, {.scale = scale * dice.range(0.85f, 1.15f)});
}

void plant(const Plot& plot, thing::Key key, std::initializer_list<Vec2> places, float scale) {
    for (const Vec2 place : places) plant(plot.at(place), key, scale);
}

void scatter(const Plot& plot, Vec2 size, int count, Keys kinds, float scale) {
    constexpr Vec2 neverRepeating{0.7548777f, 0.5698403f};
    Random dice = diceFor(plot);
    Vec2 share{dice.value(), dice.value()};
    for (int i = 0; i < count; ++i) {
        // Keeping only the fraction holds each share between 0 and 1. From 0.9, x goes to 0.655,
        // which on a side of 20 m lies 3.1 m right of the centre.
        share = glm::fract(share + neverRepeating);
        plant(plot.at((share - 0.5f) * size), inTurn(kinds, i), scale);
    }
}

void row(const Plot& from, const Plot& to, int count, Keys kinds, float scale) {
    // Five plants over 20 m stand 5 m apart. The count must be at least 2, or there is no gap to
    // divide by.
    const float gap = distance(from.position(), to.position()) / float(count - 1);
    for (int i = 0; i < count; ++i) plant(from.headingFor(to).at(0, gap * float(i)), inTurn(kinds, i), scale);
}

void path(const Plot& from, const Plot& to, float width, look::Name look) {
    const Stretch line{from, to, 40};
    // A path of 100 m becomes three pieces of 33.3 m, each turned back so that its z runs along
    // the line.
    for (int part = 0; part < line.parts; ++part)
        line.after(float(part) + 0.5f).turned(90).tiles({width, line.partLength()}, look);
}

void fence(const Plot& from, const Plot& to) {
    const Stretch line{from, to, 2.5f};
    // One post more than there are parts, so both ends get one: 10 m makes four parts and five
    // posts.
    for (int post = 0; post <= line.parts; ++post) timber(line.after(float(post)), {0.12f, 1.1f, 0.12f});
    for (const float height : {0.4f, 0.82f})
        timber(line.after(float(line.parts) / 2).up(height), {line.length, 0.12f, 0.05f});
}

void railings(const Plot& from, const Plot& to) {
    const Stretch line{from, to, 2};
    for (int part = 0; part < line.parts; ++part)
        line.after(float(part) + 0.5f).fit(thing::railing, {line.partLength(), 1.05f, 0.14f});
}

Placed timber(const Plot& plot, Vec3 size) {
    // The grain runs along the beam's x.
    if (size.y > std::max(size.x, size.z))
        return plot.fit(thing::woodenBeam, {size.y, size.x, size.z}, {.tilt = {0, 0, 90}});
    // The length goes on the template's x, and the quarter turn then swaps x and z back.
    if (size.z > size.x) return plot.fit(thing::woodenBeam, {size.z, size.y, size.x}, {.tilt = {0, 90, 0}});
    return plot.fit(thing::woodenBeam, size);
}

Plot deck(const Plot& plot, Vec2 size) {
    constexpr float thickness = 0.1f;
    const Stretch line{plot.at(0, -size.y / 2), plot.at(0, size.y / 2), 4};
    for (int part = 0; part < line.parts; ++part) {
        const Plot middle = line.after(float(part) + 0.5f).turned(90);
        // The panel is fitted upright, with its thickness on z, and the tilt about x lays it flat.
        middle.fit(thing::woodPanel, {size.x, line.partLength(), thickness}, {.tilt = {90, 0, 0}});
    }
    return plot.up(thickness);
}

Plot bench(const Plot& plot, float length) {
    return shelf(plot, length, 0.48f);
}

void planter(const Plot& plot, Vec2 size, Keys kinds, look::Name look) {
    const Plot soil = plot.block({size.x, 0.4f, size.y}, look);
    // A bed of 3 by 1 m gets three plants, at -1, 0 and 1 m.
    const int count = std::max(1, roundToInt(size.x / size.y));
    for (int i = 0; i < count; ++i) {
        const Plot spot = soil.at(size.x * ((float(i) + 0.5f) / float(count) - 0.5f), 0);
        spot.turned(diceFor(spot).range(0, 360)).put(inTurn(kinds, i), {.scale = 0.6f * size.y});
    }
}

void signpost(const Plot& plot) {
    // The sign hangs 5 cm below the post's top and 6.5 cm towards the viewer, which clears the
    // post's half depth of 5 cm.
    timber(plot, {0.1f, 1.9f, 0.1f}).at(0, -0.05f, -0.065f).hang(thing::arrowSign, {.scale = 1.3f});
}

Plot shelf(const Plot& plot, float length, float height) {
    constexpr float board = 0.08f;
    // The board counts towards the height: at 1.1 m the legs are 1.02 m tall. Their centres stand
    // 25 cm in from the ends.
    for (const float side : {-1, 1})
        plot.at(side * (length / 2 - 0.25f), 0).block({0.2f, height - board, 0.32f}, look::fieldstone);
    return timber(plot.up(height - board), {length, board, 0.42f});
}

Placed paperOnPosts(const Plot& plot, look::Name face, float scale, float height) {
    constexpr float post = 0.1f;
    // At scale 1 the posts stand 55 cm either side of the middle, so their inner faces are 1 m
    // apart. With the bull's eye at 1.6 m they are 2.2 m tall.
    for (const float side : {-1, 1})
        timber(plot.at(side * (scale + post) / 2, 0), {post, height + scale / 2 + post, post});
    return plot.up(height - scale / 2).put(thing::paperTarget, {.scale = scale, .look = face});
}

}  // namespace taltrove::builtin
