/*
 * Builds the material behind each finish from a row of one table. `materialOf` picks the row by
 * the value of the finish and hands `Resources` a name and a recipe. The recipe draws the row's
 * pattern, if it has one, into a texture. The patterns stay pale because the vertices bring the
 * colour.
 */
#include "content/kit/Paint.h"

#include <array>

#include "content/kit/Canvas.h"
#include "content/kit/Noise.h"
#include "engine/render/Material.h"
#include "engine/scene/Resources.h"

namespace taltrove::kit {
namespace {

Color scuffs(Vec2 uv) {
    const float stains = progress(0.35f, 0.9f, clouds(uv, {6, 3}, 4, 1));
    return Color::grey(0.99f - 0.085f * stains - 0.035f * noise(uv, {48, 4}, 2));
}

Color woodGrain(Vec2 uv) {
    // 11 is a whole number, so the rings still meet where the texture repeats; the clouds push
    // them up to two rings sideways.
    const float rings = glm::fract(uv.x * 11 + 2 * clouds(uv, {5, 1}, 2, 3));
    const float lateWood = smoothProgress(0.3f, 0.9f, rings) * smoothProgress(1, 0.9f, rings);
    const float depth = 0.36f * lateWood + 0.4f * noise(uv, {64, 3}, 4) + 0.3f * noise(uv, {5, 1}, 5);
    return blend(colors::white, Color::hex(0xcdbba8), depth);
}

Color weave(Vec2 uv) {
    // Two noises stretched at right angles to each other make the crossing threads; the darkest
    // value is 0.84.
    return Color::grey(1 - 0.08f * noise(uv, {64, 12}, 6) - 0.08f * noise(uv, {12, 64}, 7));
}

Color speckle(Vec2 uv) {
    return Color::grey(1.04f - 0.24f * clouds(uv, {5, 5}, 4, 8) - 0.07f * noise(uv, {64, 64}, 9));
}

// The name becomes part of the resource's name, so each row needs its own. Without `detail` the
// material gets no pattern.
struct Look {
    const char* name;
    float gloss;
    float metal = 0;
    Color (*detail)(Vec2) = nullptr;
    float detailMetres = 1;
};

// In the order of `Finish`.
constexpr std::array<Look, 9> looks{{
    {"Matte", 0.12f},
    {"Gloss", 0.7f},
    {"Metal", 0.6f, 0.7f},
    {"Worn", 0.38f, 0, scuffs, 1.1f},
    {"Wood", 0.2f, 0, woodGrain, 0.5f},
    {"Cloth", 0, 0, weave, 0.3f},
    {"Stone", 0.06f, 0, speckle, 1.2f},
    {"Glass", 0.95f},
    {"Glow", 0},
}};

MaterialPtr makeMaterial(Finish finish, const Look& look) {
    constexpr int detailPixels = 128;
    const MaterialPtr material = Material::lit(colors::white);
    material->name = look.name;
    material->gloss = look.gloss;
    material->metal = look.metal;
    if (look.detail) material->texture = patternTexture(detailPixels, look.detail);
    // Shapes have texture coordinates in metres, so a pattern 0.5 m wide repeats twice in each.
    material->tiling = Vec2(1 / look.detailMetres);
    material->blend = finish == Finish::Glass ? Blend::Alpha : Blend::Opaque;
    material->isLit = finish != Finish::Glow;
    return material;
}

}  // namespace

MaterialPtr materialOf(Finish finish) {
    const Look& look = looks[std::size_t(finish)];
    // The recipe may hold `look` by reference because the table lives as long as the program.
    return Resources::loadOrMake<Material>(std::string("Finishes/") + look.name,
                                           [finish, &look] { return makeMaterial(finish, look); });
}

}  // namespace taltrove::kit
