/*
 * Collects the light and air of one picture, from the scene or from fixed values. ofScene() takes
 * the brightest sun as the directional light, folds the other suns into the ambient light, and
 * gathers the lamps that matter to the viewer. lampsFor() then picks a few of them for a box. Its
 * bits are indices into `lamps`, so that list must keep its order once sets have been given out.
 */
#include "engine/render/pipeline/Lighting.h"

#include "engine/render/Light.h"
#include "engine/render/WindZone.h"
#include "engine/scene/Clock.h"

namespace taltrove {
namespace {

// One lamp for each bit of a LampSet, which makes 32.
constexpr std::size_t mostLamps = std::numeric_limits<LampSet>::digits;
constexpr float lampGain = 2;
constexpr float usualBounce = 0.12f;
constexpr float leastPixelsOfLamp = 6;
constexpr double windPeriod = 3600;  // keeps the time small enough for a float

Vec3 outputOf(const Light& light) {
    return energyOf(light.color) * std::max(light.intensity, 0.f);
}

float brightness(Vec3 energy) {
    return energy.r + energy.g + energy.b;
}

Vec4 coneOf(const Light& light) {
    // The dot product with a zero vector plus 1 is 1 in every direction, so other lamps have no
    // edge.
    if (light.kind != LightKind::Spot) return {0, 0, 0, 1};
    const float half = radians(std::clamp(light.spotAngle, 1.f, 179.f)) / 2;
    // Full light begins at 0.6 of the half angle. For a spot of 60 degrees the edge is cos 30 =
    // 0.866 and full light starts at cos 18 = 0.951, so dividing by 0.085 maps that span to 0 to
    // 1. The clamped angle keeps the divisor above zero.
    const float edge = std::cos(half), softness = std::cos(half * 0.6f) - edge;
    return Vec4(-light.transform().forward(), -edge) / softness;
}

Vec4 presentWind() {
    // The remainder is taken in double precision, before the conversion to float could lose the
    // small steps.
    const auto time = float(std::fmod(Clock::preciseNow(), windPeriod));
    const WindZone* zone = WindZone::active();
    if (!zone) return {0.24f, 0.18f, 0.2f, time};
    const Vec3 push = zone->transform().forward() * zone->strength;
    return {push.x, push.z, zone->turbulence, time};
}

}  // namespace

const Light* Lighting::sun() {
    const Light* brightest = nullptr;
    for (const Light* light : Light::all())
        if (light->kind == LightKind::Sun &&
            brightness(outputOf(*light)) > (brightest ? brightness(outputOf(*brightest)) : 0))
            brightest = light;
    return brightest;
}

bool Lighting::sceneIsWithoutShadows() {
    if (Environment::current().shadowDistance <= 0) return true;
    return std::ranges::none_of(
        Light::all(), [](const Light* light) { return light->kind == LightKind::Sun && light->castsShadows; });
}

Lighting Lighting::ofScene(const Viewer& viewer) {
    const Environment& environment = Environment::current();
    Lighting lighting{.isWithoutShadows = sceneIsWithoutShadows(),
                      .zenith = environment.zenith,
                      .fog = environment.fog,
                      .wind = presentWind()};
    // Must come before the loop, because it overwrites the energies that the lesser suns add to.
    lighting.setAmbient(environment.ambient);
    const Light* main = sun();
    for (const Light* light : Light::all()) {
        if (light->kind != LightKind::Sun) continue;
        const Vec3 towards = -light->transform().forward(), energy = outputOf(*light);
        if (light == main) {
            lighting.towardsSun = towards;
            lighting.sunEnergy = energy;
            lighting.shadowStrength = light->castsShadows ? clamp01(light->shadowStrength) : 0;
        } else {
            // A lesser sun straight overhead gives the sky all its energy and the horizon none.
            // One at the horizon gives the horizon 1/pi, about 0.32, which is what upright
            // surfaces facing all ways round get on average.
            lighting.skyEnergy += energy * clamp01(towards.y);
            lighting.horizonEnergy += energy * (length(Vec2(towards.x, towards.z)) / pi);
        }
    }
    lighting.gatherLamps(viewer);
    return lighting;
}

Lighting Lighting::ofStudio(const Viewer& viewer, float brightness) {
    // Subtracting the viewer's right and forward puts this light behind and to the left, so it
    // moves with the viewer.
    Lighting lighting{.towardsSun = normalized(axis::up * 0.8f - viewer.right * 0.55f - viewer.forward * 0.6f),
                      .sunEnergy = energyOf(Color{1, 0.96f, 0.88f}) * 0.9f * brightness};
    lighting.setAmbient({.sky = {0.66f, 0.7f, 0.78f},
                         .horizon = {0.58f, 0.59f, 0.63f},
                         .ground = {0.44f, 0.41f, 0.38f},
                         .intensity = brightness});
    return lighting;
}

Lighting Lighting::plain() {
    return {.skyEnergy = Vec3(1), .horizonEnergy = Vec3(1), .groundEnergy = Vec3(1)};
}

void Lighting::setAmbient(const Ambient& ambient) {
    const float intensity = std::max(ambient.intensity, 0.f);
    skyEnergy = energyOf(ambient.sky) * intensity;
    horizonEnergy = ambient.isFlat ? skyEnergy : energyOf(ambient.horizon) * intensity;
    groundEnergy = ambient.isFlat ? skyEnergy : energyOf(ambient.ground) * intensity;
}

void Lighting::gatherLamps(const Viewer& viewer) {
    for (const Light* light : Light::all()) {
        if (light->kind == LightKind::Sun || brightness(outputOf(*light)) <= 0) continue;
        const Vec3 position = light->transform().position();
        // The size that the lamp's reach has in the picture, not that of the lamp itself.
        const float pixels = light->range * viewer.pixelsPerMetre(distance(position, viewer.eye));
        if (pixels < leastPixelsOfLamp || !viewer.frustum.touches(position, light->range)) continue;
        const float bounce = clamp01(usualBounce * light->bounce * Environment::current().bounce);
        lamps.push_back({position, light->range, outputOf(*light) * lampGain, bounce, coneOf(*light)});
    }
    // Ranks by distance in units of range: a lamp of range 20 at 30 metres (1.5) comes before one
    // of range 2 at 10 metres (5). The cut below drops the end of this order.
    std::ranges::stable_sort(lamps, {},
                             [&](const Lamp& lamp) { return distance(lamp.position, viewer.eye) / lamp.range; });
    if (lamps.size() > mostLamps) lamps.resize(mostLamps);
    // Comes after the cut, so that dropped lamps don't widen the box.
    for (const Lamp& lamp : lamps) reach.include(Bounds::around(lamp.position, Vec3(2 * lamp.range)));
}

LampSet Lighting::chooseLamps(const Bounds& box) const {
    std::array<std::pair<float, int>, mostLamps> reaching;
    std::size_t count = 0;
    for (int i = 0; i < int(lamps.size()); ++i) {
        const Lamp& lamp = lamps[i];
        // Falls from 1, where the lamp is inside the box, to 0 at its range: at half the range it
        // is 1 - 0.25 = 0.75. Squared and multiplied by the brightness it becomes the score,
        // negated so that the strongest sorts first.
        const float left =
            1 - lengthSquared(box.closestPoint(lamp.position) - lamp.position) / (lamp.range * lamp.range);
        if (left > 0) reaching[count++] = {-left * left * brightness(lamp.energy), i};
    }
    // Unless at least one lamp reaches the box the set is empty, even when there are few lamps.
    if (count == 0) return 0;
    // While one draw can take them all, everything lit shares one set, and so stays in one batch.
    if (lamps.size() <= lampsPerDraw) return (1u << lamps.size()) - 1;
    // Only needs the strongest four in front, in no particular order, since they end up as bits.
    // With four or fewer there is nothing to separate.
    if (count > lampsPerDraw)
        std::nth_element(reaching.begin(), reaching.begin() + lampsPerDraw, reaching.begin() + count);
    LampSet chosen = 0;
    for (std::size_t i = 0; i < std::min<std::size_t>(count, lampsPerDraw); ++i) chosen |= 1u << reaching[i].second;
    return chosen;
}

}  // namespace taltrove
