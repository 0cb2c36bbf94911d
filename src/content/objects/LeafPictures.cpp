/*
 * Draws pictures of foliage in shades of grey and makes a cutout material from each. Leaf shapes
 * are outlines in a unit frame, from the stalk at (0, 0) to the tip at (0, 1), which `laid` scales
 * and turns onto the canvas. The drawing functions combine them into clumps, twigs, strands,
 * fronds or single leaves, painting later shapes over earlier ones. `leafMaterial` picks a row of
 * the table by its enum value, and that row supplies the name, the drawing function and the sway.
 */
#include "content/objects/Foliage.h"
#include "engine/render/Material.h"

namespace taltrove::content {
namespace {

using namespace kit;

/// An outline that is drawn from (0, 0) up to (0, 1), laid from `base` along `direction`.
Outline laid(Outline outline, Vec2 base, Vec2 direction) {
    // The outline's y runs along `direction` and its x to the right of it, both scaled by its
    // length. With a direction of (0, 2), the point (0.5, 1) lands at base + (1, 2).
    for (Vec2& point : outline) point = base + direction * point.y + Vec2(direction.y, -direction.x) * point.x;
    return outline;
}

Outline withMirroredSide(Outline right) {
    // Walks back down from the point below the tip and skips both ends, which lie on the axis and
    // would otherwise be doubled. Five points become eight. The input needs at least two points,
    // because the unsigned size - 2 would wrap for one.
    for (std::size_t i = right.size() - 2; i > 0; --i) right.push_back(right[i] * Vec2(-1, 1));
    return right;
}

Outline ovalLeaf(float halfWidth) {
    return withMirroredSide({{0, 0}, {halfWidth * 0.75f, 0.15f}, {halfWidth, 0.4f}, {halfWidth * 0.7f, 0.72f}, {0, 1}});
}

Outline mapleLeaf() {
    return withMirroredSide(
        {{0, 0.12f}, {0.4f, 0.08f}, {0.3f, 0.28f}, {0.55f, 0.62f}, {0.18f, 0.56f}, {0.2f, 0.76f}, {0, 1}});
}

Outline needleTuft() {
    Outline fan{{0, 0}};
    // Fifteen points alternate between radius 1 and 0.3, from 34 to 146 degrees. This gives eight
    // needles with seven notches, symmetrical about straight up.
    for (int i = 0; i <= 14; ++i) fan.push_back(polar(i % 2 ? 0.3f : 1, 34 + 8 * float(i)));
    return fan;
}

/// A round mass of leaves that point outwards, darker ones behind.
void drawClump(Canvas& canvas, const Outline& leaf, int count, float size) {
    Dice dice(count);
    // The disc closes gaps between the leaves in the middle of the clump.
    canvas.disc({0.5f, 0.5f}, 0.2f, Color::grey(0.66f));
    for (int i = 0; i < count; ++i) {
        const float angle = dice.between(0, 360), depth = float(i) / float(count);
        // The root keeps the leaves from crowding at the centre, and the sine gives the rim five
        // soft lobes. Reach plus leaf length stays within 0.49, so nothing is cut off at the
        // picture's edge.
        const float reach =
            (0.49f - size) * std::sqrt(dice.between(0.02f, 1)) * (0.92f + 0.08f * std::sin(radians(5 * angle)));
        // `depth` grows with the order of drawing, so each later leaf tends to be lighter than
        // those it covers. The tones run from about 0.7 to 0.94, give or take 0.06, and stay below
        // white.
        canvas.fill(
            laid(leaf, 0.5f + polar(reach, angle), polar(size * dice.between(0.75f, 1), angle + dice.within(55))),
            Color::grey(0.7f + 0.24f * depth + dice.within(0.06f)));
    }
}

// Each call draws one stroke and splits in two until `forks` reaches 0, so 4 forks give 1 + 2 + 4
// + 8 + 16 = 31 strokes, thinning from 0.028 to 0.012. The dice are passed by reference so that
// the branches continue one sequence and do not repeat each other.
void drawTwig(Canvas& canvas, Vec2 from, float angle, float length, int forks, Dice& dice) {
    const Vec2 to = from + polar(length, angle);
    canvas.line({from, to}, 0.012f + 0.004f * float(forks), colors::white);
    if (forks == 0) return;
    for (const float side : {-1.f, 1.f})
        drawTwig(canvas, to, angle + side * dice.between(12, 38), length * dice.between(0.65f, 0.8f), forks - 1, dice);
}

void drawTwigs(Canvas& canvas) {
    Dice dice(3);
    // Even with the longest draws the lengths add up to about 0.97, so the twigs stay below the
    // top of the picture.
    drawTwig(canvas, {0.5f, 0}, 90, 0.29f, 4, dice);
}

void drawStrands(Canvas& canvas) {
    Dice dice(5);
    for (int strand = 0; strand < 9; ++strand) {
        const float x = 0.1f + 0.1f * float(strand), end = dice.between(0.6f, 0.9f), tone = dice.between(0.75f, 0.95f);
        // Leaves 0.1 long follow every 0.025, so about four overlap at any height. `end` is at
        // most 0.9, which leaves room for the last leaf.
        for (float y = dice.between(0, 0.1f); y < end; y += 0.025f)
            canvas.fill(laid(ovalLeaf(0.22f), {x, y}, polar(0.1f, 90 + dice.within(35))),
                        Color::grey(tone + dice.within(0.06f)));
    }
}

/// Pairs of leaflets along a midrib, as long as `reach` says at each height.
void drawPinnate(Canvas& canvas, const Outline& leaflet, int pairs, float sweep, float (*reach)(float)) {
    Dice dice(pairs);
    // Pairs are drawn from the tip down, so lower leaflets lie over higher ones. Their angle to
    // the midrib closes with height, from the full `sweep` at the foot towards 0.6 of it at the
    // top.
    for (int pair = pairs - 1; pair >= 0; --pair) {
        const float height = float(pair) / float(pairs);
        for (const float side : {-1.f, 1.f})
            canvas.fill(laid(leaflet, {0.5f, 0.08f + 0.86f * height},
                             polar(reach(height), 90 + side * sweep * (1 - 0.4f * height * height))),
                        Color::grey(0.88f + dice.within(0.1f)));
    }
    // The midrib comes last, to cover the bases of the leaflets.
    canvas.line({{0.5f, 0}, {0.5f, 0.92f}}, 0.02f, Color::grey(0.78f));
}

Outline toothedLeaflet(float halfWidth, int teeth) {
    Outline right{{0, 0}};
    for (int tooth = 0; tooth < teeth; ++tooth) {
        // Each tooth is a notch at 0.45 of the width followed by a point nearly one step higher.
        // With 7 teeth the last point is at 0.925, below the tip at 1, so the outline keeps
        // rising.
        const float height = (float(tooth) + 0.5f) / float(teeth + 1), width = halfWidth * (1 - 0.7f * height * height);
        right.insert(right.end(), {{width * 0.45f, height}, {width, height + 0.9f / float(teeth + 1)}});
    }
    right.push_back({0, 1});
    return withMirroredSide(right);
}

void drawNeedles(Canvas& canvas) {
    // The lowest leaflets are 0.58 long at 56 degrees, which reaches about 0.48 sideways and just
    // fits the half-width of 0.5.
    drawPinnate(canvas, toothedLeaflet(0.2f, 7), 9, 56, [](float height) { return 0.58f - 0.44f * height; });
}

void drawFrond(Canvas& canvas) {
    drawPinnate(canvas, ovalLeaf(0.04f), 20, 66,
                [](float height) { return 0.1f + 0.43f * std::sin(pi * (0.2f + 0.8f * height)); });
}

void drawFern(Canvas& canvas) {
    drawPinnate(canvas, toothedLeaflet(0.085f, 8), 14, 82,
                [](float height) { return 0.06f + 0.43f * std::sin(pi * (0.28f + 0.72f * height)); });
}

void drawVeins(Canvas& canvas, float from, float reach, Color color) {
    canvas.line({{0.5f, 0}, {0.5f, 0.9f}}, 0.028f, color);
    for (float height = from; height < 0.8f; height += 0.11f) {
        // The range is given backwards, so the width falls from full at 0.4 towards nothing at
        // 0.86. The loop stops before 0.8, which keeps the value under the root positive.
        const float width = reach * std::sqrt(progress(0.86f, 0.4f, height));
        canvas.line({{0.5f - width, height + 0.1f}, {0.5f, height}, {0.5f + width, height + 0.1f}}, 0.011f, color);
    }
}

void drawBurdock(Canvas& canvas) {
    const Outline heart = withMirroredSide({{0, 0.32f},
                                            {0.13f, 0.2f},
                                            {0.34f, 0.22f},
                                            {0.43f, 0.33f},
                                            {0.49f, 0.42f},
                                            {0.42f, 0.54f},
                                            {0.41f, 0.66f},
                                            {0.29f, 0.75f},
                                            {0.22f, 0.88f},
                                            {0, 1.02f}});
    // The outline is centred on x = 0, hence the shift by 0.5. Its notch is at 0.32 and the midrib
    // starts at 0, so the lower part of that line shows as the stalk.
    canvas.fill(rounded(heart, 0.06f), Color::grey(0.8f), {0.5f, 0});
    drawVeins(canvas, 0.33f, 0.36f, colors::white);
}

void drawBlade(Canvas& canvas) {
    // A direction of length 0.88 takes the leaf from 0.12 to the top edge and scales its
    // half-width to about 0.48, just inside the picture.
    canvas.fill(rounded(laid(ovalLeaf(0.55f), {0.5f, 0.12f}, {0, 0.88f}), 0.1f), Color::grey(0.86f));
    drawVeins(canvas, 0.24f, 0.33f, colors::white);
}

struct LeafPicture {
    const char* name;
    void (*draw)(Canvas&);
    float sway;
};

// Herbs sway about eight times as far as tree foliage; the bare twigs use 0.
constexpr float treeSway = 0.012f, herbSway = 0.1f;

// In the order of `Leafage`.
constexpr LeafPicture pictures[] = {
    {"Oval", [](Canvas& canvas) { drawClump(canvas, ovalLeaf(0.3f), 150, 0.13f); }, treeSway},
    {"Maple", [](Canvas& canvas) { drawClump(canvas, mapleLeaf(), 90, 0.15f); }, treeSway},
    {"Fine", [](Canvas& canvas) { drawClump(canvas, ovalLeaf(0.34f), 260, 0.08f); }, treeSway},
    {"Tufts", [](Canvas& canvas) { drawClump(canvas, needleTuft(), 70, 0.17f); }, treeSway},
    {"Twigs", drawTwigs, 0},
    {"Strands", drawStrands, treeSway},
    {"Needles", drawNeedles, treeSway},
    {"Frond", drawFrond, treeSway},
    {"Fern", drawFern, herbSway},
    {"Burdock", drawBurdock, herbSway},
    {"Blade", drawBlade, herbSway},
};

}  // namespace

MaterialPtr leafMaterial(Leafage leafage) {
    // The enum value is used directly as an index, so a new `Leafage` needs its row at the same
    // position.
    const LeafPicture& picture = pictures[std::size_t(leafage)];
    // The row's name becomes part of the resource's key, so no two rows may share one.
    return Resources::loadOrMake<Material>(std::string("Leaves/") + picture.name, [&picture] {
        constexpr Color gap = Color::grey(0.8f, 0);  // as light as the leaves, so that their edges get no dark fringe
        // Without repeating, the edges of the picture do not pick up colour from the opposite
        // side.
        constexpr Sampling sampling{.repeats = false, .keepsCoverage = true};
        const MaterialPtr made = Material::lit(colors::white, drawnTexture({256, 256}, gap, picture.draw, sampling));
        made->name = picture.name;
        made->blend = Blend::Cutout;
        made->isTwoSided = true;
        made->gloss = 0;
        made->translucency = 0.3f;
        made->sway = picture.sway;
        return made;
    });
}

}  // namespace taltrove::content
