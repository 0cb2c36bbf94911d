/*
 * Paints small pictures from ovals, discs and filled outlines, given in units of the emblem's
 * radius, which `Pen` scales and moves on to the canvas. Shapes cover those drawn before them, so
 * the order of calls is part of a picture. `hazardStripes` alone works directly in canvas units,
 * as it fills a band and not a circle.
 */
#include "content/objects/Emblems.h"

namespace taltrove::content::emblems {
namespace {

using namespace kit;

constexpr std::uint32_t leafGreen = 0x3c8c34, black = 0x202024, white = 0xffffff;

/// Draws in an emblem's own measure, in which its radius is 1.
struct Pen {
    Canvas& canvas;
    Vec2 centre;
    float radius;

    const Pen& oval(Vec2 at, Vec2 radii, std::uint32_t rgb) const {
        canvas.ellipse(centre + at * radius, radii * radius, Color::hex(rgb));
        return *this;
    }
    const Pen& disc(Vec2 at, float size, std::uint32_t rgb) const { return oval(at, Vec2(size), rgb); }
    // Takes the outline by value because it scales the points in place. `at` is in emblem units
    // too, while `centre` is in the canvas's and is passed on unscaled.
    const Pen& fill(Outline outline, std::uint32_t rgb, Vec2 at = {0, 0}) const {
        for (Vec2& point : outline) point = (point + at) * radius;
        canvas.fill(outline, Color::hex(rgb), centre);
        return *this;
    }
};

Outline sector(float inner, float outer, float from, float to) {
    Outline points = arc({0, 0}, outer, from, to, 6);
    // The inner arc runs backwards, from `to` to `from`, so that the outline goes round once
    // without crossing itself.
    for (const Vec2& point : arc({0, 0}, inner, to, from, 3)) points.push_back(point);
    return points;
}

}  // namespace

void grapes(Canvas& canvas, Vec2 centre, float radius) {
    const Pen pen{canvas, centre, radius};
    pen.oval({0.3f, 0.8f}, {0.45f, 0.2f}, leafGreen);
    // Rows of one, two and three from the bottom up: the last lies at 0.5 * 2 - 0.65 = 0.35, with
    // x at -0.56, 0 and 0.56.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i <= row; ++i)
            pen.disc({0.56f * (float(i) - float(row) / 2), 0.5f * float(row) - 0.65f}, 0.27f, 0x6c2458);
}

void drop(Canvas& canvas, Vec2 centre, float radius) {
    // The arc leaves 120 degrees open at the top, and the point at (0, 1) closes them to a tip.
    Outline outline = arc({0, -0.35f}, 0.62f, 150, 390, 12);
    outline.push_back({0, 1});
    Pen{canvas, centre, radius}.fill(outline, white);
}

void goldStar(Canvas& canvas, Vec2 centre, float radius) {
    Pen{canvas, centre, radius}.disc({0, 0}, 1, 0xa82820).fill(star(5, 0.85f, 0.36f), 0xf8d050);
}

void olives(Canvas& canvas, Vec2 centre, float radius) {
    Pen{canvas, centre, radius}
        .oval({0.2f, 0.65f}, {0.8f, 0.2f}, leafGreen)
        .oval({-0.38f, -0.1f}, {0.4f, 0.56f}, 0x8c9c2c)
        .oval({0.42f, -0.25f}, {0.4f, 0.56f}, 0x3c3440);
}

void blossom(Canvas& canvas, Vec2 centre, float radius) {
    const Pen pen{canvas, centre, radius};
    for (int petal = 0; petal < 5; ++petal) pen.disc(polar(0.58f, 18 + 72 * float(petal)), 0.38f, 0xfff4d0);
    pen.disc({0, 0}, 0.3f, 0xe8a820);
}

void bubbles(Canvas& canvas, Vec2 centre, float radius) {
    Pen{canvas, centre, radius}
        .disc({-0.3f, -0.4f}, 0.5f, white)
        .disc({0.55f, 0.2f}, 0.34f, white)
        .disc({-0.15f, 0.7f}, 0.24f, white);
}

void lightning(Canvas& canvas, Vec2 centre, float radius) {
    Pen{canvas, centre, radius}.fill(
        {{0.45f, 1.2f}, {-0.65f, -0.15f}, {-0.08f, -0.15f}, {-0.45f, -1.2f}, {0.65f, 0.2f}, {0.08f, 0.2f}}, 0xffe020);
}

// Wider than its radius: the body begins at -0.4 - 1.5 = -1.9 and the tail ends at 1.9, so it
// needs almost twice the room to either side.
void fish(Canvas& canvas, Vec2 centre, float radius) {
    Pen{canvas, centre, radius}
        .oval({-0.4f, 0}, {1.5f, 0.7f}, white)
        .fill({{0.8f, 0}, {1.9f, 0.75f}, {1.9f, -0.75f}}, white)
        .disc({-1.3f, 0.15f}, 0.16f, black);
}

void tomato(Canvas& canvas, Vec2 centre, float radius) {
    Pen{canvas, centre, radius}
        .oval({0, -0.1f}, {1.05f, 0.88f}, 0xe03020)
        .oval({-0.5f, 0.1f}, {0.14f, 0.2f}, 0xf8a090)
        .fill(star(5, 0.48f, 0.16f), leafGreen, {0, 0.62f});
}

void orange(Canvas& canvas, Vec2 centre, float radius) {
    const Pen pen{canvas, centre, radius};
    pen.oval({0.5f, 1}, {0.5f, 0.2f}, leafGreen).disc({0, 0}, 1, 0xf07c10).disc({0, 0}, 0.88f, 0xfff0d0);
    // Segments span 39 of their 45 degrees, and the pale disc beneath shows through the gaps of 6.
    for (int i = 0; i < 8; ++i) pen.fill(sector(0.12f, 0.8f, 45 * float(i) + 3, 45 * float(i) + 42), 0xfca020);
}

void cerealBowl(Canvas& canvas, Vec2 centre, float radius) {
    const Pen pen{canvas, centre, radius};
    pen.oval({0, 0.1f}, {1, 0.28f}, white);
    for (const Vec2& hoop :
         Outline{{-0.2f, 0.55f}, {0.25f, 0.6f}, {-0.62f, 0.22f}, {-0.2f, 0.2f}, {0.22f, 0.25f}, {0.62f, 0.22f}})
        pen.disc(hoop, 0.23f, 0xc06c1c).disc(hoop, 0.08f, white);
    // Comes last, to cover the lower edges of the hoops, which reach down to 0.2 - 0.23 = -0.03,
    // below the bowl's rim at 0.05.
    pen.fill(arc({0, 0.05f}, 1, 180, 360, 12), 0x2c6cc8);
}

void radiation(Canvas& canvas, Vec2 centre, float radius) {
    const Pen pen{canvas, centre, radius};
    pen.disc({0, 0}, 0.19f, black);
    for (const float blade : {0.f, 120.f, 240.f}) pen.fill(sector(0.29f, 1, blade, blade + 60), black);
}

void hazardStripes(Canvas& canvas, Rect band, int count) {
    const float pitch = band.width / float(count), slant = band.height;
    // Starts before the band, so that slanting stripes also fill its first corner. Width 1, height
    // 0.3 and a count of 5 give a pitch of 0.2 and a start ceil(1.5) = 2 stripes, or 0.4, before
    // it. `count` must be above 0, since the pitch is the loop's step.
    for (float x = band.x - pitch * std::ceil(slant / pitch); x < band.max().x; x += pitch)
        canvas.fill({{0, 0}, {pitch / 2, 0}, {pitch / 2 + slant, slant}, {slant, slant}}, Color::hex(black),
                    {x, band.y});
}

}  // namespace taltrove::content::emblems
