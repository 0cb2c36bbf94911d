/*
 * Estimates the indirect light at a place from the probes nearest to it. Nothing is stored per
 * probe: each query searches the enabled groups, adds up what lights and emitters send to each
 * chosen probe, and blends the sums by nearness. Glowing renderers are kept in one list that all
 * groups share. `ProbeLit` repeats the query in its late frame.
 */
#include "engine/render/LightProbes.h"

#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/Roster.h"
#include "engine/render/pipeline/Lighting.h"

namespace taltrove {
namespace {

constexpr std::size_t blendedProbes = 4;
// The shares of each kind of light that reach a probe.
constexpr float sunBounce = 0.12f, lampBounce = 0.3f, emitterShare = 0.002f;

struct Emitter {
    Handle<Renderer> renderer;
    Vec3 energy;
};
std::vector<Emitter> emitters;

struct Neighbour {
    Vec3 position{0};
    float distance = std::numeric_limits<float>::infinity();
};

/// Nearest first, and one more than is blended.
std::array<Neighbour, blendedProbes + 1> probesNear(Vec3 place) {
    // Unfilled slots stay at an infinite distance, which the weighting in `lightAt` turns to 0, so
    // fewer than five probes need no special case.
    std::array<Neighbour, blendedProbes + 1> nearest;
    for (const LightProbeGroup* group : Roster<LightProbeGroup>::all()) {
        const Mat4& toWorld = group->transform().matrix();
        for (const Vec3 local : group->positions) {
            const Vec3 position = transformPoint(toWorld, local);
            const float gap = distance(position, place);
            if (!(gap < nearest.back().distance)) continue;
            nearest.back() = {position, gap};
            std::ranges::sort(nearest, {}, &Neighbour::distance);
        }
    }
    return nearest;
}

float bouncedShare(const Light& light, Vec3 probe) {
    // A sun straight overhead gives the full 0.12, one at the horizon or below it nothing.
    if (light.kind == LightKind::Sun) return sunBounce * clamp01(-light.transform().forward().y);
    const float nearness = progress(light.range, 0, distance(light.transform().position(), probe));
    return lampBounce * nearness * nearness;
}

Vec3 energyAt(Vec3 probe) {
    Vec3 energy{0};
    for (const Light* light : Light::all())
        energy += energyOf(light->color) * (light->intensity * light->bounce * bouncedShare(*light, probe));
    for (const auto& [renderer, output] : emitters)
        if (renderer && renderer->isRunning())
            energy += output * (emitterShare / (1 + lengthSquared(renderer->transform().position() - probe)));
    // A negative intensity could push the sum below 0, and its root in `lightAt` would be NaN.
    return glm::max(energy * Environment::current().bounce, 0.f);
}

}  // namespace

Color LightProbeGroup::lightAt(Vec3 place) {
    // Keeps the weight finite for a place right on a probe. Doubling it for the fifth leaves
    // equally distant probes a little weight, so that they still give light.
    constexpr float touching = 1e-3f;
    const auto nearest = probesNear(place);
    // A probe's weight has fallen to nothing by the time another takes its place.
    const float leastPull = 1 / (nearest.back().distance + 2 * touching);
    Vec3 energy{0};
    float weights = 0;
    for (const auto& [position, gap] : std::span(nearest).first(blendedProbes)) {
        // With probes at 1, 2, 3, 4 and 5 metres the weights are about 0.8, 0.3, 0.13 and 0.05.
        const float weight = 1 / (gap + touching) - leastPull;
        if (weight <= 0) continue;
        energy += energyAt(position) * weight;
        weights += weight;
    }
    const Vec3 display = weights > 0 ? glm::sqrt(energy / weights) : Vec3{0};
    return {display.r, display.g, display.b};
}

void LightProbeGroup::setEmitter(Renderer& renderer, Color emission) {
    // Dropping the old entry first makes a repeated call replace it, and a black emission just
    // removes it. Entries whose renderer is gone go too.
    std::erase_if(emitters, [&](const Emitter& known) { return !known.renderer || known.renderer.get() == &renderer; });
    if (emission.luminance() > 0) emitters.push_back({renderer, energyOf(emission)});
}

void LightProbeGroup::onEnable() {
    Roster<LightProbeGroup>::add(this);
}

void LightProbeGroup::onDisable() {
    Roster<LightProbeGroup>::remove(this);
}

void ProbeLit::onLateFrame() {
    if (Renderer* renderer = get<Renderer>(); renderer && renderer->isRunning())
        renderer->properties.set("_ProbeLight", LightProbeGroup::lightAt(renderer->bounds().center()));
}

}  // namespace taltrove
