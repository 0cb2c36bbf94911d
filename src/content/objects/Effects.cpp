/*
 * Registers templates for bullet impacts, the bullet hole and the voice of a burst, and puts
 * flames, smoke and sparks on guns and fuses. The `add...` helpers build on one another:
 * `addBurst` makes an emitter that stays idle until played, `addPuff`, `addChips` and `addFlame`
 * shape it, `addSparks` reworks chips, and callers adjust the returned reference last.
 * `defineEffects` has to run before the templates are loaded, as both sides meet only through the
 * path.
 */
#include "content/objects/Effects.h"

#include <fmt/format.h>
#include <cmath>

#include "content/kit/Canvas.h"
#include "content/kit/Shapes.h"
#include "content/objects/Placeable.h"
#include "content/sounds/PlaySounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "play/QdExploderSoundScr.h"
#include "play/QdItemDisruption.h"

namespace taltrove::content {

namespace {

constexpr const char* holePath = "QdiBullets/Hole";
constexpr float heardFully = 14;  // metres: a hit must be heard from where the shot came

struct ImpactLook {
    Substance substance;
    std::uint32_t dust;
    float dustOpacity;
    std::uint32_t chips;
    int sparks;
};

// clang-format off
constexpr ImpactLook impacts[] = {
    {Substance::Stone,     0xcfc8bb, 0.70f, 0x8d877c,  3},
    {Substance::Earth,     0xa58d68, 0.80f, 0x4f3d28,  0},
    {Substance::Wood,      0xd8bd92, 0.50f, 0xd9b078,  0},
    {Substance::Metal,     0xb5b9c0, 0.25f, 0x70757d, 14},
    {Substance::Glass,     0xe6f6ff, 0.35f, 0xeafaff,  0},
    {Substance::Ceramic,   0xf0ebe0, 0.60f, 0xf2ede2,  0},
    {Substance::Fruit,     0xffd27a, 0.60f, 0xffb347,  0},
    {Substance::Cardboard, 0xe9dfca, 0.35f, 0xf3ecdc,  0},
    {Substance::Rubber,    0xdddddd, 0.25f, 0x55575c,  0},
};
// clang-format on

std::string impactPath(Substance substance) {
    return fmt::format("QdiBullets/Impact{}", static_cast<int>(substance));
}

MaterialPtr fireMaterial(const std::string& name, kit::Canvas::Shader shape) {
    // Kept under its name, so two shapes must not share one: the second would get the first one's
    // picture.
    return Resources::loadOrMake<Material>("Effects/" + name, [=] {
        return Material::unlit(colors::white, kit::patternTexture(64, shape), Blend::Additive);
    });
}

MaterialPtr glowMaterial() {
    // Full up to 0.05 from the middle and gone at 0.5, where the texture ends, so the square's
    // edge does not show.
    return fireMaterial(
        "Glow", [](Vec2 uv) { return colors::white.withAlpha(smoothProgress(0.5f, 0.05f, length(uv - 0.5f))); });
}

/// A white-hot core with ragged orange tongues.
MaterialPtr flameMaterial() {
    return fireMaterial("Flame", [](Vec2 uv) {
        const Vec2 point = uv * 2.0f - 1.0f;
        const float angle = std::atan2(point.y, point.x);
        // Seven tongues come from cos(7 * angle), narrowed by the cube and made uneven by sin(3 *
        // angle). The reach stays between 0.55 and 0.98, inside the tile, whose edge is at 1. At
        // angle 0 it is 0.55 + 0.43 * 0.8 = 0.894.
        const float reach =
            0.55f + 0.43f * std::pow(0.5f + 0.5f * std::cos(7 * angle), 3.0f) * (0.8f + 0.2f * std::sin(3 * angle));
        const float heat = progress(reach, 0, length(point));
        // The factor 1.3 makes the flame opaque once heat passes 0.77, so the core is solid and
        // just the outer part fades.
        return blend(Color::hex(0xff3c0a), Color::hex(0xffd9a0), heat * 1.3f).withAlpha(clamp01(heat * 1.3f));
    });
}

/// An emitter that waits to be played, and then sends that many at once.
ParticleEmitter& addBurst(SceneObject& at, int count) {
    ParticleEmitter& emitter = at.add<ParticleEmitter>();
    emitter.playOnEnable = false;
    emitter.burst = count;
    emitter.duration = 0.01f;
    emitter.castsShadows = false;
    return emitter;
}

// Speeds scale with `size`: 0.17, as for an impact, gives 0.34 to 2.04. Drag then brakes the
// cloud, the slightly negative gravity lets it rise, and the curves widen it while it fades.
ParticleEmitter& addPuff(SceneObject& at, int count, Color color, float size) {
    ParticleEmitter& puff = addBurst(at, count);
    puff.color = color;
    puff.spread = 25;
    puff.speed = {size * 2, size * 12};
    puff.drag = 5;
    puff.gravity = -0.03f;
    puff.lifetime = {0.4f, 0.8f};
    puff.size = {size * 0.7f, size * 1.3f};
    puff.sizeOverLife = Curve::linear({{0, 0.5f}, {0.25f, 1.5f}, {1, 2.4f}});
    puff.colorOverLife = {{0, colors::white}, {1, colors::white.withAlpha(0)}};
    return puff;
}

ParticleEmitter& addChips(SceneObject& at, int count, Color color) {
    ParticleEmitter& chips = addBurst(at, count);
    chips.color = color;
    chips.otherColor = color.shaded(0.7f);
    chips.spread = 45;
    chips.speed = {1.5f, 4.5f};
    chips.gravity = 1;
    chips.lifetime = {0.35f, 0.7f};
    chips.size = {0.015f, 0.04f};
    return chips;
}

// Keeps the burst and gravity of chips, and replaces their material, spread, speed, lifetime and
// size.
ParticleEmitter& addSparks(SceneObject& at, int count) {
    ParticleEmitter& sparks = addChips(at, count, Color::hex(0xffc864));
    sparks.materials = {glowMaterial()};
    sparks.spread = 70;
    sparks.speed = {3, 7};
    sparks.lifetime = {0.1f, 0.35f};
    sparks.size = {0.012f, 0.022f};
    sparks.streakTime = 0.025f;
    return sparks;
}

ParticleEmitter& addFlame(SceneObject& at, float size) {
    ParticleEmitter& flame = addBurst(at, 3);
    flame.materials = {flameMaterial()};
    flame.carriesParticles = true;
    flame.speed = {size * 2, size * 16};
    flame.lifetime = {0.045f, 0.06f};
    flame.size = {size * 0.7f, size * 1.2f};
    flame.spin = {-400, 400};
    return flame;
}

void makeImpact(SceneObject& root, const ImpactLook& look) {
    addPuff(root, 5, Color::hex(look.dust, look.dustOpacity), 0.17f).playOnEnable = true;
    addChips(root.addChild("Chips"), 9, Color::hex(look.chips)).playOnEnable = true;
    if (look.sparks > 0) addSparks(root.addChild("Sparks"), look.sparks).playOnEnable = true;

    AudioSource& voice = root.add<AudioSource>();
    voice.clip = impactSound(look.substance);
    voice.playOnEnable = true;
    // Half of 14, so an impact is heard fully within 7 metres.
    voice.nearDistance = heardFully / 2;
}

/// Dark within a torn, pale rim, so that it shows on black rings as on white ones.
void makeHole(SceneObject& root) {
    const kit::Model rim = kit::polygon(kit::star(7, 0.017f, 0.012f)).at(0, 0, -0.001f).paint(kit::matte(0xcdbf9f));
    // A millimetre apart from the rim in depth, since two faces at the same depth would flicker.
    const kit::Model gap = kit::polygon(kit::circle(0.0095f, 8)).at(0, 0, -0.002f).paint(kit::matte(0x0c0b0a));
    show(root, (rim + gap).turnedX(90)).castsShadows = false;
}

}  // namespace

void defineEffects() {
    // The lambda holds `look` by reference, which works because `impacts` is static and outlives
    // the loop.
    for (const ImpactLook& look : impacts)
        Templates::define(impactPath(look.substance), [&look](SceneObject& root) { makeImpact(root, look); });
    Templates::define(holePath, makeHole);
    Templates::define(QdItemDisruption::soundPrefabName, [](SceneObject& root) {
        root.add<AudioSource>().nearDistance = heardFully;
        root.add<QdExploderSoundScr>();
    });
}

SceneObject* impactTemplate(Substance substance) {
    return Templates::load(impactPath(substance));
}

SceneObject* holeTemplate() {
    return Templates::load(holePath);
}

void addMuzzleFlash(SceneObject& at, float size, float interval) {
    ParticleEmitter& flame = addFlame(at, size);
    ParticleEmitter& smoke = addPuff(at.addChild("Smoke"), 2, Color::grey(0.85f, 0.16f), size / 2);
    smoke.spread = 10;
    // Written this way round, the test also returns for a NaN. Without an interval both emitters
    // stay single bursts.
    if (!(interval > 0)) return;
    // Both get the same interval, so that each new flame comes with its smoke.
    for (ParticleEmitter* emitter : {&flame, &smoke}) {
        emitter->burstInterval = interval;
        emitter->duration = 0;  // until the gun stops it
    }
}

void addCannonSmoke(SceneObject& at, bool hasFire) {
    // With fire the smoke is twice as dense, 0.7 against 0.35. The lifetime replaces the shorter
    // 0.4 to 0.8 that `addPuff` has set.
    addPuff(at, 9, Color::grey(0.92f, hasFire ? 0.7f : 0.35f), 0.5f).lifetime = {0.7f, 1.6f};
    if (hasFire) addFlame(at.addChild("Flame"), 0.8f);
}

void addFuseSparks(SceneObject& at) {
    // There is no burst here: the sparks come from the steady rate of 40, and a duration of 0
    // keeps it running. `playOnEnable` must be set, as `addBurst` turned it off.
    ParticleEmitter& sparks = addSparks(at, 0);
    sparks.playOnEnable = true;
    sparks.duration = 0;
    sparks.rate = 40;
    sparks.spread = 180;
    sparks.speed = {0.4f, 1.2f};
    sparks.gravity = 0.2f;
}

}  // namespace taltrove::content
