// What lies about on a floor.

#include "content/objects/Emblems.h"
#include "content/objects/Families.h"

namespace taltrove::content {
namespace {

using namespace kit;
using namespace kit::paints;

/// A sheet that lies on the ground, `lift(u, v)` above it.
Model lying(Vec2 size, IVec2 cells, const std::function<float(float, float)>& lift) {
    // The parameters run from 0 to 1, so taking off 0.5 centres the sheet on the origin; size.y is
    // its depth along z.
    return surface(cells.x, cells.y,
                   [&](float u, float v) { return Vec3((u - 0.5f) * size.x, lift(u, v), (v - 0.5f) * size.y); })
        .twoSided();
}

/// Lifts a thin thing clear of the ground that it is placed on, by a hidden support at its middle.
Model clearOfGround(const Model& sheet) {
    // addTable rests a prop on its lowest point, which would lay a bare sheet level with the
    // ground. The triangle starts at 0 and the sheet 4 mm higher, so the triangle's foot becomes
    // that lowest point. It borrows the sheet's first material, so the sheet must be painted
    // before it comes here.
    return sheet.on(0, 0.004f, 0) +
           triangle({0, 0, 0}, {0, 0.004f, 0}, {0.004f, 0, 0}).paint(sheet.materials().front());
}

Model tarpaulin() {
    const MaterialPtr canvasSheet = printed("Tarpaulin", {192, 144}, 0xf0c030, [](Canvas& canvas) {
        canvas.frame({0, 0, 1, 0.75f}, 0.04f, Color::hex(0xc8941c))
            .rect({0.495f, 0, 0.006f, 0.75f}, Color::hex(0xc8941c));
        for (int i = 0; i < 10; ++i) {
            // Whole-number division gives the column and the remainder picks the edge: i = 7 is
            // column 3, at x = 0.739 and y = 0.022.
            const Vec2 eyelet(0.022f + 0.239f * float(i / 2), i % 2 ? 0.022f : 0.728f);
            canvas.disc(eyelet, 0.015f, Color::hex(0xd8dce0)).disc(eyelet, 0.008f, Color::hex(0x303030));
        }
    });
    const Model sheet = lying({2, 1.5f}, {12, 9}, [](float u, float v) {
        // Folding the noise about 0.5 makes a crease there, and the cube flattens what lies
        // between: noise 0.5 lifts 0.11 m, while noise 0.75 gives a ridge of 0.5 and under 0.014
        // m.
        const float ridge = 1 - std::abs(2 * noise(Vec3(3.5f * u + 2 * v, 2 * v, 0)) - 1);
        return 0.11f * ridge * ridge * ridge;
    });
    // The facets must exist before the shade is taken, because it follows their normals: a
    // normal.x of 0.2 gives 0.96, one of -0.2 gives 0.8.
    return clearOfGround(
        sheet.faceted()
            .edited([](Model::Vertex& vertex) { vertex.color = Color::grey(0.88f + 0.4f * vertex.normal.x); })
            .paint(canvasSheet));
}

Model flattenedCarton() {
    // Each end flap is moved until its inner edge lies on the x axis, turned there and then moved
    // out to the fold, so that it hinges at its edge and not at its middle. The shading applies to
    // the flaps alone.
    const Model panel =
        box({0.295f, 0.006f, 0.45f}) +
        box({0.275f, 0.006f, 0.17f}).at(0, 0, 0.085f).turnedX(-9).at(0, 0, 0.228f).pairedZ().shaded([](Vec3) {
            return 0.88f;
        });
    const Model tape = box({0.27f, 0.007f, 0.04f}).at(0, 0.001f, 0.15f).turnedX(-9).at(-0.15f, 0, 0.228f).pairedZ();
    // The fourth panel is likewise turned about its edge before it moves to x = 0.3, where the
    // third one ends.
    return (panel.at(-0.45f, 0, 0).repeated(3, {0.3f, 0, 0}) + panel.at(0.15f, 0, 0).turnedZ(14).at(0.3f, 0, 0))
               .paint(matte(0xc89c64)) +
           tape.paint(matte(0x9c6c38));
}

void drawColumn(Canvas& canvas, Rect column) {
    for (float y = column.y; y < column.max().y; y += 0.022f)
        canvas.rect({column.x, y, column.width * (hash(int(y * 400), int(column.x * 50)) < 0.2f ? 0.6f : 1), 0.009f},
                    Color::hex(0x74726e));
}

Model newspaper() {
    const MaterialPtr pages = printed("Newspaper", {256, 180}, 0xe8e4d8, [](Canvas& canvas) {
        constexpr Color ink = Color::hex(0x24242a);
        canvas.text("NEWS", {0.75f, 0.61f}, 0.1f, ink)
            .rect({0.53f, 0.53f, 0.44f, 0.008f}, ink)
            .text("DAILY", {0.25f, 0.63f}, 0.06f, ink);
        canvas.rect({0.53f, 0.3f, 0.28f, 0.21f}, Color::hex(0x9cacb8))
            .fill({{0.53f, 0.3f}, {0.81f, 0.3f}, {0.72f, 0.45f}, {0.66f, 0.37f}, {0.61f, 0.42f}}, Color::hex(0x4c5860));
        canvas.rect({0.19f, 0.04f, 0.28f, 0.16f}, Color::hex(0x84807c));
        for (const Rect& column :
             {Rect{0.03f, 0.04f, 0.135f, 0.52f}, Rect{0.19f, 0.23f, 0.13f, 0.33f}, Rect{0.34f, 0.23f, 0.13f, 0.33f},
              Rect{0.53f, 0.04f, 0.13f, 0.24f}, Rect{0.68f, 0.04f, 0.13f, 0.24f}, Rect{0.83f, 0.04f, 0.14f, 0.47f}})
            drawColumn(canvas, column);
    });
    // The fold and the outer edges stay at 0 and each page arches between them. Six cells sample
    // the arch at sixths, so the crest comes to 0.02 * sin(60°), about 0.017 m.
    const Model open = lying({0.6f, 0.42f}, {6, 1}, [](float u, float) {
                           return 0.02f * std::abs(std::sin(2 * pi * u));
                       }).paint(pages);
    return clearOfGround(
        open.at(0, 0.003f, 0) +
        lying({0.6f, 0.42f}, {1, 1}, [](float, float) { return 0.f; }).turnedY(7).paint(pages, Color::grey(0.85f)));
}

Model radioactivePipe() {
    const MaterialPtr marking = printed("Radioactive pipe", {256, 128}, 0xf2b81c, [](Canvas& canvas) {
        emblems::hazardStripes(canvas, {0, 0, 1, 0.07f}, 12);
        emblems::hazardStripes(canvas, {0, 0.43f, 1, 0.07f}, 12);
        for (const float around : {0.1f, 0.58f}) emblems::radiation(canvas, {around, 0.25f}, 0.13f);
    });
    const Model flange = lathe({{0.16f, 0.92f}, {0.25f, 0.92f}, {0.25f, 0.98f}, {0.14f, 0.98f}, {0.14f, 0.9f}}, 14) +
                         cylinder(0.018f, 0.1f, 5).at(0.205f, 0.95f, 0).around(6).paint(steel);
    // The marking is a sleeve 3 mm outside the pipe's wall, so that the two surfaces do not
    // coincide. The glowing discs close the ends 4 cm inside the flange rims.
    const Model pipe = (lathe({{0.17f, -0.92f}, {0.17f, 0.92f}}, 14) + flange.pairedY()).paint(worn(0x68747c)) +
                       lathe({{0.173f, -0.27f}, {0.173f, 0.27f}}, 14).fitted().paint(marking) +
                       lathe({{0.14f, 0.94f}, {0, 0.94f}}, 14).pairedY().paint(glow(0x84f040));
    return pipe.turnedZ(90);
}

Model garbageBag() {
    const Outline profile{{0, 0},         {0.22f, 0.01f},  {0.3f, 0.1f},   {0.31f, 0.25f}, {0.26f, 0.42f},
                          {0.15f, 0.54f}, {0.035f, 0.62f}, {0.06f, 0.68f}, {0.13f, 0.76f}, {0, 0.68f}};
    const Model bag = lathe(profile, 14, 80).edited([](Model::Vertex& vertex) {
        Vec3& point = vertex.position;
        const float pleats = std::cos(7 * std::atan2(point.x, point.z + 1e-4f)) * 0.2f * progress(0.3f, 0.7f, point.y);
        const float swell = 0.84f + 0.3f * noise(point * 7.f + 0.3f) + pleats;
        // The bag leans towards +x with the square of its height. At the neck, 0.62 m up, that is
        // 0.1 * 0.62² = 0.038 m, which is where the yellow ring below is placed; change them
        // together.
        point = {point.x * swell + 0.1f * point.y * point.y, point.y, point.z * swell};
    });
    return bag.faceted().paint(gloss(0x30343a)) +
           cylinder(0.048f, 0.025f, 8).at(0.038f, 0.62f, 0).paint(gloss(0xf0c020));
}

constexpr Prop floorCoverings[] = {
    {"NewsPaper", newspaper, Substance::Cardboard},
    {"YellowCurtainGround", tarpaulin, Substance::Cardboard, Collision::Exact},
    {"PlaneCardBoard", flattenedCarton, Substance::Cardboard, Collision::Exact},
};

constexpr Prop refuse[] = {{"GarbageBag", garbageBag, Substance::Rubber},
                           {"RadioactivePipe", radioactivePipe, Substance::Metal}};

}  // namespace

void defineLitter() {
    addProps("QdiOnFloorCol", floorCoverings);
    addProps("QdiOtherObjects", refuse);
}

}  // namespace taltrove::content
