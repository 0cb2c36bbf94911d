/*
 * Draws target sheets on a square canvas and registers each as a material. A table row names the
 * function that draws it, and the recipe has that function draw on a paper background. Coordinates
 * run from 0 to 1 with y upwards. The order of drawing matters, because later shapes cover earlier
 * ones.
 */
#include "content/materials/Families.h"

namespace taltrove::content {
namespace {

using namespace kit;

constexpr Vec2 bullsEye(0.5f);
constexpr Color paper = Color::hex(0xf4eedc), ink = Color::hex(0x1e2024);
constexpr Color scarlet = Color::hex(0xd42c28), green = Color::hex(0x2c7448);
constexpr float hairline = 0.003f;

/// Rings for the scores from `lowest` to 10, numbered along both axes. They are drawn light inside `darkRadius`.
void drawScoreRings(Canvas& canvas, int lowest, float radius, float darkRadius) {
    // One step per score: from 1 to 10 over a radius of 0.47 it is 0.047, so ring 1 lies at 0.47
    // and ring 10 at 0.047. `lowest` must stay below 11, or the step is divided by zero.
    const float step = radius / float(11 - lowest), figures = std::min(step * 0.5f, 0.032f);
    for (int score = lowest; score <= 10; ++score) {
        const float outer = step * float(11 - score);
        // The tolerance lets a ring on the very rim of the dark disc count as inside despite
        // rounding.
        const Color color = outer <= darkRadius + hairline ? paper : ink;
        canvas.ring(bullsEye, outer, hairline, color);
        for (int side = 0; side < (score < 10 ? 4 : 1); ++side) {
            const Vec2 place = bullsEye + polar(score < 10 ? outer - step / 2 : 0, 90 * float(side));
            canvas.text(std::to_string(score), place, figures, color);
        }
    }
}

void drawSportsTarget(Canvas& canvas, int lowest, int darkRings, Color dark) {
    constexpr float radius = 0.47f;
    const float darkRadius = radius * float(darkRings) / float(11 - lowest);
    canvas.disc(bullsEye, darkRadius, dark);
    drawScoreRings(canvas, lowest, radius, darkRadius);
}

void drawRedTarget(Canvas& canvas) {
    for (int band = 0; band < 3; ++band) canvas.ring(bullsEye, 0.425f - 0.14f * float(band), 0.07f, scarlet);
    canvas.disc(bullsEye, 0.05f, scarlet);
}

void drawMan(Canvas& canvas) {
    // The trunk begins at -0.1, below the sheet, so its lower corners are out of sight.
    const Outline trunk{{0.2f, -0.1f},  {0.8f, -0.1f},  {0.85f, 0.64f}, {0.56f, 0.72f},
                        {0.56f, 0.85f}, {0.44f, 0.85f}, {0.44f, 0.72f}, {0.15f, 0.64f}};
    canvas.fill(rounded(trunk, 0.1f, 5), ink).ellipse({0.5f, 0.85f}, {0.095f, 0.12f}, ink);
    // A dark radius of 1 exceeds that of each ring, so they are all drawn light on the figure.
    drawScoreRings(canvas, 7, 0.2f, 1);
}

Outline sector(float inner, float outer, float middle, float halfAngle) {
    Outline points = arc(bullsEye, outer, middle - halfAngle, middle + halfAngle, 4);
    // The inner arc runs backwards, so the points go once round the sector and the outline does
    // not cross itself.
    for (const Vec2& point : arc(bullsEye, inner, middle + halfAngle, middle - halfAngle, 4)) points.push_back(point);
    return points;
}

void drawDartboard(Canvas& canvas) {
    constexpr int scores[] = {20, 1, 18, 4, 13, 6, 10, 15, 2, 17, 3, 19, 7, 16, 8, 11, 14, 9, 12, 5};
    canvas.disc(bullsEye, 0.485f, ink);
    for (int i = 0; i < 20; ++i) {
        // Starts at the top and goes clockwise in steps of 18 degrees: index 5, which scores 6, is
        // at 0 degrees.
        const float angle = 90 - 18 * float(i);
        if (i % 2) canvas.fill(sector(0.03f, 0.38f, angle, 9), Color::hex(0xe8d8a8));
        // These follow the pale sectors because the outer band, from 0.36 to 0.388, has to cover
        // their end at 0.38.
        for (const float band : {0.215f, 0.36f})
            canvas.fill(sector(band, band + 0.028f, angle, 9), i % 2 ? green : scarlet);
        canvas.text(std::to_string(scores[i]), bullsEye + polar(0.436f, angle), 0.04f, paper);
    }
    canvas.disc(bullsEye, 0.042f, green).disc(bullsEye, 0.02f, scarlet);
}

void drawRosette(Canvas& canvas) {
    constexpr Color gold = Color::hex(0xf0b830), navy = Color::hex(0x24447c), sky = Color::hex(0x58a8cc);
    for (int i = 0; i < 24; ++i) canvas.disc(bullsEye + polar(0.42f, 15 * float(i)), 0.058f, navy);
    // Hides the inner halves of the small discs, which leaves a scalloped rim out to 0.478.
    canvas.disc(bullsEye, 0.42f, navy).ring(bullsEye, 0.39f, 0.008f, gold);
    for (int i = 0; i < 24; ++i) canvas.disc(bullsEye + polar(0.436f, 15 * float(i)), 0.016f, gold);
    canvas.fill(star(12, 0.37f, 0.25f), sky, bullsEye).disc(bullsEye, 0.22f, paper).disc(bullsEye, 0.19f, scarlet);
    canvas.fill(star(8, 0.17f, 0.08f), gold, bullsEye).disc(bullsEye, 0.04f, scarlet);
}

struct Sheet {
    const char* name;
    void (*draw)(Canvas&);
};

constexpr Sheet sheets[] = {
    {"QdiTarget00Mat", [](Canvas& canvas) { drawSportsTarget(canvas, 1, 4, ink); }},
    {"QdiTarget01Mat", [](Canvas& canvas) { drawSportsTarget(canvas, 1, 7, green); }},
    {"QdiTarget02Mat", [](Canvas& canvas) { drawSportsTarget(canvas, 5, 4, ink); }},
    {"QdiTarget03Mat", drawRedTarget},
    {"QdiTarget04Mat", drawMan},
    {"QdiTarget05Mat", drawDartboard},
    {"QdiTarget06Mat", drawRosette},
};

}  // namespace

void defineTargetSheets() {
    for (const Sheet& sheet : sheets)
        defineMaterial(MaterialFamily::Target, sheet.name, [&sheet] {
            // The sheet does not go through laidInMetres, so it is not tiled by the metre.
            return Material::lit(colors::white, drawnTexture({512, 512}, paper, sheet.draw));
        });
}

}  // namespace taltrove::content
