/*
 * Makes the plaza's materials: glowing glass, enamel, luminous pictures, rippling surfaces and
 * marble. Those without parameters are kept in `Resources` under a name and shared, so a change to
 * one shows wherever it is used. The others depend on their arguments and are made anew on each
 * call.
 */
#include "content/showcase/plaza/Surfaces.h"

#include "content/kit/Canvas.h"
#include "content/kit/Noise.h"
#include "engine/render/Material.h"
#include "engine/scene/Resources.h"

namespace taltrove::content::plaza {
namespace {

MaterialPtr withGlowShader(Blend blend = Blend::Opaque) {
    MaterialPtr material = Material::withShader("content/showcase/plaza/Glowing.glsl", blend);
    material->isLit = true;
    material->gloss = 0.8f;
    // Black adds nothing, so a surface gives off no light of its own until an object sets these.
    material->properties.set("_EmissionColor", colors::black);
    material->properties.set("_ProbeLight", colors::black);
    return material;
}

/// A pale diamond between dark corners, which make diamonds of their own with those of the next tiles.
Color marbleAt(Vec2 uv) {
    const Vec2 fromMiddle = glm::abs(uv - 0.5f);
    // Zero on the diamond through the middles of the tile's sides, negative inside and positive
    // outside: -0.5 at the centre and 0.5 at a corner.
    const float beyond = fromMiddle.x + fromMiddle.y - 0.5f;
    // Strongest where the noise crosses 0.5 and gone 0.035 away from it, which draws thin lines.
    const float vein = 1 - smoothProgress(0, 0.035f, std::abs(kit::clouds(uv, {3, 3}, 4, 7) - 0.5f));
    const Color pale = blend(Color::hex(0xd9cdb8), Color::hex(0xb3a48c), 0.45f * vein);
    const Color dark = blend(Color::hex(0x4f625f), Color::hex(0x7d918a), 0.45f * vein);
    const Color stone = blend(pale, dark, progress(-0.004f, 0.004f, beyond));
    // A strip along the diamond's edge, full to 0.012 on either side and faded out by 0.018.
    const float inlay = 1 - progress(0.012f, 0.018f, std::abs(beyond));
    return blend(stone, Color::hex(0x9c6448), inlay).shaded(0.92f + 0.16f * kit::clouds(uv, {4, 4}, 3, 2));
}

}  // namespace

MaterialPtr glowing() {
    return Resources::loadOrMake<Material>("Plaza/Glowing", [] {
        MaterialPtr material = withGlowShader();
        material->setKeyword("EMISSIVE", true);
        return material;
    });
}

MaterialPtr probeLitEnamel() {
    return Resources::loadOrMake<Material>("Plaza/Enamel", [] { return withGlowShader(); });
}

MaterialPtr luminousPrint(TexturePtr picture) {
    MaterialPtr material = withGlowShader(Blend::Additive);
    material->texture = std::move(picture);
    // Overrides what `withGlowShader` sets. With additive blending, the black parts of the picture
    // stay invisible.
    material->isLit = false;
    return material;
}

MaterialPtr rippling(Color color, Vec2 tiling) {
    MaterialPtr material = Material::withShader("content/showcase/plaza/Ripples.glsl");
    material->color = color;
    // Blending is used only where the colour lets something through.
    material->blend = color.a < 1 ? Blend::Alpha : Blend::Opaque;
    material->isLit = true;
    material->gloss = 0.9f;
    material->tiling = tiling * 0.63f;
    material->texture = kit::patternTexture(128, [](Vec2 uv) {
        return Color::grey(1 - clamp01(3.2f * std::abs(kit::clouds(uv, {5, 5}, 2) - 0.5f)));
    });
    material->properties.set("_DetailAlbedoMap_ST", Vec4(tiling, 0, 0));
    return material;
}

MaterialPtr marble() {
    return Resources::loadOrMake<Material>("Plaza/Marble", [] {
        MaterialPtr material = Material::lit(colors::white, kit::patternTexture(256, marbleAt));
        material->gloss = 0.85f;
        return material;
    });
}

}  // namespace taltrove::content::plaza
