/*
 * Turns a table of five pumpkins into catalogue entries for bursting targets. Each model is a
 * ribbed body, a stalk and a second patch of the same surface that carries the glowing face; one
 * function makes both surfaces, so the face follows the ribs. The carving functions give one side
 * of a face, and litFace() mirrors it while it draws the texture. Nothing is modelled until the
 * catalogue calls a pumpkin's stored function.
 */
#include "content/objects/Families.h"
#include "engine/render/Material.h"

namespace taltrove::content {
namespace {

using namespace kit;

/// The holes of a face, on a sheet from -1 to 1 both ways. Each is cut on both sides of the middle.
using Carving = std::vector<Outline>;

// Shapes that cross the middle, here the nose and the mouth, start and end at x 0 so that the
// mirrored half closes them. An eye lies wholly on one side and so appears twice.
Carving grinning() {
    return {{{0.16f, 0.2f}, {0.62f, 0.2f}, {0.39f, 0.66f}},
            {{0, 0.12f}, {0.13f, -0.12f}, {0, -0.12f}},
            {{0, -0.34f},
             {0.14f, -0.34f},
             {0.15f, -0.48f},
             {0.32f, -0.46f},
             {0.33f, -0.3f},
             {0.76f, -0.12f},
             {0.56f, -0.56f},
             {0.28f, -0.74f},
             {0, -0.8f}}};
}

Carving snarling() {
    return {{{0.1f, 0.14f}, {0.5f, 0.14f}, {0.72f, 0.62f}},
            {{0, -0.36f},
             {0.14f, -0.2f},
             {0.28f, -0.38f},
             {0.42f, -0.16f},
             {0.54f, -0.3f},
             {0.8f, -0.02f},
             {0.58f, -0.68f},
             {0.44f, -0.52f},
             {0.3f, -0.8f},
             {0.15f, -0.58f},
             {0, -0.84f}}};
}

Carving startled() {
    return {arc({0.36f, 0.4f}, 0.22f, 0, 340, 14), arc({0, -0.42f}, 0.34f, -90, 90, 8)};
}

Carving laughing() {
    // The arc runs from the lowest point (0, -0.78) to the corner (0.7, -0.08). The three points
    // added next lead back to the middle around half a tooth, which hangs from the upper lip.
    Outline mouth = arc({0, -0.08f}, 0.7f, -90, 0, 8);
    mouth.insert(mouth.end(), {{0.15f, -0.12f}, {0.15f, -0.32f}, {0, -0.32f}});
    return {{{0.14f, 0.24f}, {0.24f, 0.54f}, {0.4f, 0.62f}, {0.56f, 0.54f}, {0.66f, 0.24f}, {0.4f, 0.4f}}, mouth};
}

Carving gloomy() {
    return {{{0.14f, 0.62f}, {0.66f, 0.24f}, {0.42f, 0.1f}, {0.18f, 0.18f}},
            {{0, 0.04f}, {0.09f, -0.08f}, {0, -0.18f}},
            {{0, -0.3f},
             {0.3f, -0.34f},
             {0.52f, -0.5f},
             {0.64f, -0.8f},
             {0.4f, -0.66f},
             {0.3f, -0.48f},
             {0.2f, -0.6f},
             {0, -0.58f}}};
}

struct Pumpkin {
    const char* key;
    Vec2 size;  ///< width and height
    std::uint32_t skin;
    Carving (*face)();
};

constexpr Pumpkin pumpkins[] = {
    {"QdPumpkin_zug_01", {0.42f, 0.32f}, 0xf07c1c, grinning}, {"QdPumpkin_zug_02", {0.46f, 0.3f}, 0xe05c14, snarling},
    {"QdPumpkin_zug_03", {0.33f, 0.39f}, 0xf08824, startled}, {"QdPumpkin_zug_04", {0.39f, 0.33f}, 0xf49424, laughing},
    {"QdPumpkin_zug_05", {0.36f, 0.35f}, 0xd86c20, gloomy},
};

constexpr int ribs = 10, columnsPerRib = 3, rows = 8;

/// The skin between two longitudes (0.5 is the front) and two latitudes, all from 0 to 1.
Model skin(const Pumpkin& pumpkin, Rect part) {
    // The whole skin gets 30 by 8 cells and the face patch 10 by 4. The patch starts on column 10
    // and row 2 of the body, so its corners lie over the body's own; change the counts or the
    // patch without keeping this and the body may poke through the face.
    const IVec2 cells(glm::round(part.size() * Vec2(ribs * columnsPerRib, rows)));
    return surface(cells.x, cells.y, [&](float u, float v) {
        const Vec2 place = part.min() + part.size() * Vec2(u, v), meridian = polar(1, 180 * place.y - 90);
        // The sine is zero at each tenth of the way round, which makes the grooves. At the poles
        // the cosine can come out just below zero, and pow() of that would give no number, so it
        // is held at 0.
        const float rib = 0.92f + 0.08f * std::abs(std::sin(pi * ribs * place.x)), girth = std::max(meridian.x, 0.f);
        const Vec2 out = polar(rib * std::pow(girth, 0.8f) * pumpkin.size.x / 2, 90 + 360 * place.x);
        // The poles sink to 0.75 of their height while the equator hardly changes. The highest
        // ring then reaches about 0.86 * 0.57 = 0.49 of the height, so the body is nearly as tall
        // as the table says.
        const float dimple = 1 - 0.25f * std::exp(-9 * girth * girth);
        return Vec3(out.x, meridian.y * dimple * pumpkin.size.y * 0.57f, out.y);
    });
}

/// Candlelight, seen through the holes with the cut flesh around it.
MaterialPtr litFace(const Pumpkin& pumpkin) {
    const auto draw = [&pumpkin](Canvas& canvas) {
        const auto cut = [&](Color color, Vec2 offset) {
            for (const float side : {-0.5f, 0.5f}) {
                for (Outline hole : pumpkin.face()) {
                    // Brings -1 to 1 into 0 to 1. Taking 0.01 off makes the halves overlap: x 0
                    // lands on 0.495 and 0.505, so no strip is left uncut down the middle.
                    for (Vec2& point : hole) point = 0.5f + Vec2(side * (point.x - 0.01f), point.y / 2);
                    canvas.fill(hole, color, offset);
                }
            }
        };
        // Six shifted copies form the dark rim. They must come before the bright fill, which
        // covers all but their edges.
        for (const Vec2& offset : circle(0.016f, 6)) cut(Color::hex(0x4c1804), offset - Vec2(0, 0.008f));
        cut(Color::hex(0xffe468), {0, 0});
    };
    return Material::unlit(colors::white, drawnTexture({192, 192}, Color::hex(0x4c1804, 0), draw), Blend::Cutout);
}

Model modelOf(const Pumpkin& pumpkin) {
    const Model body = skin(pumpkin, {0, 0, 1, 1}).edited([](Model::Vertex& vertex) {
        vertex.color = Color::grey(0.78f + 0.25f * std::abs(std::sin(pi * ribs * vertex.uv.x)));
    });
    const Model face = skin(pumpkin, {1 / 3.f, 0.25f, 1 / 3.f, 0.5f}).scaled(1.012f).paint(litFace(pumpkin));
    const Model stalk = taperedTube({{0, 0, 0}, {0.004f, 0.05f, 0}, {0.025f, 0.085f, 0}}, 0.026f, 0.012f, 5);
    return (body.paint(worn(pumpkin.skin)) + stalk.at(0, 0.4f * pumpkin.size.y, 0).paint(worn(0x5c6c2c)) + face)
        .on(0, 0, 0);
}

}  // namespace

void definePumpkins() {
    for (const Pumpkin& pumpkin : pumpkins) {
        // The reference outlives the loop because the table has static storage.
        Catalogue::add({Qd_CategoryType::Target, pumpkin.key, "QdTargetsPumpkinCol", [&pumpkin](SceneObject& root) {
                            makePlaceable(root, modelOf(pumpkin), {.largestScale = 4});
                            makeBurstingTarget(root, Substance::Fruit);
                        }});
    }
}

}  // namespace taltrove::content
