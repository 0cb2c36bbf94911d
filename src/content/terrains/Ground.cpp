/*
 * Paints the textures of the ground layers and the tuft of grass that stands on them. Each layer
 * pairs two colours with a shade function, which `layer` evaluates across the texture, so the
 * three grasses share one pattern and differ only in colour. Textures are stored under their name,
 * so a new mixture needs a name of its own.
 */
#include "content/terrains/Ground.h"

#include "content/kit/Canvas.h"
#include "content/kit/Noise.h"
#include "engine/scene/Resources.h"

namespace taltrove::content::ground {
namespace {

constexpr int texturePixels = 256;

/// A layer whose texture runs from `dark` to `light` as `shade` runs from 0 to 1.
GroundLayer layer(const std::string& name, float tileSize, Color dark, Color light, float (*shade)(Vec2 uv)) {
    const auto paint = [=] {
        return kit::patternTexture(texturePixels, [=](Vec2 uv) { return blend(dark, light, shade(uv)); });
    };
    return {Resources::loadOrMake<Texture>("Ground/" + name, paint), tileSize};
}

float turf(Vec2 uv) {
    // Two noises stretched across each other give blades in both directions. Squaring below keeps
    // only the strongest bright: a value of 1 adds 0.5, but a value of 0.5 only 0.125.
    const float blades = std::max(kit::noise(uv, {128, 40}, 2), kit::noise(uv, {40, 128}, 3));
    return 0.38f * kit::clouds(uv, {9, 9}, 3, 1) + 0.5f * blades * blades + 0.22f * kit::noise(uv, {128, 128}, 4);
}

float ripples(Vec2 uv) {
    // Shifting v by a coarse noise makes the ripples wander. They are stripes because the noise is
    // nine times finer along v than along u.
    const Vec2 bent{uv.x, uv.y + 0.08f * kit::noise(uv, {5, 5}, 5)};
    return 0.35f * kit::noise(bent, {4, 36}, 6) + 0.3f * kit::clouds(uv, {6, 6}, 2, 7) +
           0.35f * kit::noise(uv, {256, 256}, 8);
}

float slabs(Vec2 uv) {
    const Vec2 bent = uv + 0.07f * Vec2{kit::clouds(uv, {7, 7}, 3, 9), kit::clouds(uv, {7, 7}, 3, 10)};
    // Bending can push a place over the edge of the tile, and `fract` brings it back in: 1.03
    // becomes 0.03.
    const kit::Patch slab = kit::mosaic(glm::fract(bent), {5, 7}, 0.9f, 11);
    // The bounds are reversed, so the crack is darkest at a slab's edge and gone 0.012 away from
    // it. The coarse noise lets it fade out in places.
    const float crack = smoothProgress(0.012f, 0, slab.edge) * kit::noise(uv, {6, 6}, 12);
    return 0.12f + 0.22f * slab.id + 0.16f * slab.local.y + 0.6f * kit::clouds(uv, {12, 12}, 4, 13) - 0.4f * crack;
}

/// The seasons' grass colours are filters: over this they give green in spring, brown in autumn and frost in winter.
constexpr Color bladeColor{0.53f, 0.8f, 0.95f};

void paintTuft(kit::Canvas& canvas) {
    // The seed is fixed, so the tuft is the same each time; adding or reordering draws changes all
    // blades after them.
    kit::Dice dice{7};
    for (int blade = 0; blade < 24; ++blade) {
        const float side = dice.within(1), lean = 0.17f * side + dice.within(0.1f);
        // Outer blades are shorter and lean outwards. At a side of 1 the root is at 0.72 and the
        // lean at most 0.27, so the tip stays at 0.99, inside the picture.
        const float root = 0.5f + 0.22f * side, height = 0.5f * dice.between(0.55f, 1) * (1 - 0.4f * side * side);
        const Vec2 bend{root + 0.3f * lean, 0.55f * height}, half{0.011f, 0};
        canvas.fill({{root - 0.014f, 0}, bend - half, {root + lean, height}, bend + half, {root + 0.014f, 0}},
                    bladeColor.shaded(dice.between(0.8f, 1)));
    }
}

float drifts(Vec2 uv) {
    return kit::clouds(uv, {5, 8}, 4, 14);
}

}  // namespace

GroundLayer grass() {
    return layer("Grass", 4, Color::hex(0x3f6428), Color::hex(0x7fa544), turf);
}

GroundLayer dryGrass() {
    return layer("DryGrass", 4, Color::hex(0x66712f), Color::hex(0xaaab58), turf);
}

GroundLayer autumnGrass() {
    return layer("AutumnGrass", 4, Color::hex(0x6b4f24), Color::hex(0xb98a3c), turf);
}

GroundLayer sand() {
    return layer("Sand", 4, Color::hex(0xae9769), Color::hex(0xe2d0a2), ripples);
}

GroundLayer rock() {
    return layer("Rock", 16, Color::hex(0x4a4846), Color::hex(0xa19a90), slabs);
}

GroundLayer snow() {
    return layer("Snow", 16, Color::hex(0xcfdae8), Color::hex(0xfbfdff), drifts);
}

std::vector<GrassKind> tufts() {
    const auto paint = [] {
        // The empty background has the blades' colour at zero alpha, so that filtering at their
        // edges does not blend in a foreign colour.
        return kit::drawnTexture({128, 64}, bladeColor.withAlpha(0), paintTuft,
                                 {.repeats = false, .keepsCoverage = true});
    };
    // Multiplied by the blade colour, the healthy filter gives about (0.45, 0.56, 0.19), a green,
    // and the dry one (0.53, 0.62, 0.24), a paler, yellower one.
    return {{.texture = Resources::loadOrMake<Texture>("Ground/Tuft", paint),
             .healthyColor = {0.84f, 0.7f, 0.2f},
             .dryColor = {1, 0.78f, 0.25f},
             .size = {0.55f, 0.22f},
             .density = 1.2f}};
}

}  // namespace taltrove::content::ground
