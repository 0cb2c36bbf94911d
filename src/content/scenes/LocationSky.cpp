/*
 * Builds a location's sky once in addSky, then lets it run by itself. The DayNightController keeps
 * the hour, and at the end of each frame Daylight turns that hour into colours for the shared
 * Environment and the sun, and into the strength of the moon. Daylight finds the clock on its own
 * object, so the two must stay together, and it needs the sun and moon that addSky hands over.
 */
#include "content/scenes/LocationSky.h"

#include "engine/math/Curve.h"
#include "engine/math/Random.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "sky/DayNightController.h"

namespace taltrove::content {
namespace {

constexpr float firstHour = 10;
// One hour passes in 100 seconds: from 10 o'clock the evening colour is reached at 17:36 after 760
// seconds, and full night at 18:54 after 890.
constexpr float hoursPerSecond = 0.01f;  // leaves a new location a quarter of an hour of daylight
constexpr int starSphereCount = 4;
constexpr int starsPerSphere = 260;

/// The colours of a day by the hours from noon, which are the same before it and after.
Gradient overTheDay(Color day, Color evening, Color twilight, Color night) {
    // The keys are hours away from noon, so each serves twice: 5.6 stands for 6:24 as well as
    // 17:36, and 6.9 for 5:06 and 18:54.
    return {{4, day}, {5.6f, evening}, {6.1f, twilight}, {6.9f, night}};
}

/// Gives the air and the light the colours of the hour.
class Daylight : public Component {
public:
    Handle<Light> moon;

private:
    void onLateFrame() override {
        using C = Color;
        static const Gradient zenith =
            overTheDay(C::hex(0x3f7ad6), C::hex(0x4a6cb0), C::hex(0x27345f), C::hex(0x060a1c));
        static const Gradient horizon =
            overTheDay(C::hex(0xbfd6ec), C::hex(0xf0c294), C::hex(0xa8697a), C::hex(0x141d36));
        static const Gradient skyLight =
            overTheDay(C::hex(0x8fa1c2), C::hex(0x8c8ba8), C::hex(0x5d5c80), C::hex(0x27304e));
        static const Gradient sunLight =
            overTheDay(C::hex(0xfff3dd), C::hex(0xffb070), C::hex(0x40180c), colors::black);

        const DayNightController& clock = *get<DayNightController>();
        // 10 and 14 o'clock both give 2. Hours 0 and 24 both give 12, so the colours do not jump
        // at midnight.
        const float fromNoon = std::abs(clock.currentTime - 12);
        Environment& air = Environment::current();
        air.zenith = zenith.at(fromNoon);
        air.fog.color = horizon.at(fromNoon);
        air.ambient.setFrom(skyLight.at(fromNoon));
        clock.sunLight->color = sunLight.at(fromNoon);
        // The moon comes up to 0.2 between 6 and 6.9 hours from noon, just as the sun's colour
        // runs out to black, so neither light has to be switched.
        moon->intensity = 0.2f * smoothProgress(6, 6.9f, fromNoon);
    }
};

/// Small diamonds on a sphere of radius 1.
MeshPtr starField() {
    auto mesh = std::make_shared<Mesh>();
    Random random(3);
    for (int star = 0; star < starsPerSphere; ++star) {
        const Quat towards = facing(random.direction());
        const float magnitude = random.value() * random.value();
        const Color color = blend(Color::hex(0xffe9cf), Color::hex(0xcfe0ff), random.value()).shaded(0.5f + magnitude);
        // Must be read before the corners are added: it is the index of the star's first corner,
        // from which both triangles count.
        const auto first = std::uint32_t(mesh->positions.size());
        for (Vec2 corner : {Vec2{-1, 0}, {0, 1}, {1, 0}, {0, -1}}) {
            mesh->positions.push_back(towards * Vec3{corner * (0.0014f + 0.0016f * magnitude), 1});
            mesh->colors.push_back(color);
        }
        mesh->indices.insert(mesh->indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    return mesh;
}

Transform& addStars(SceneObject& sky, int index, float radius) {
    // All spheres share one mesh. Turning each by a multiple of its index keeps the same 260 stars
    // from lying on top of each other; sphere 2 is turned by 74, 142 and 226 degrees.
    SceneObject& sphere = sky.addChild("Stars", Vec3{0}, Vec3{37, 71, 113} * float(index));
    sphere.transform().setLocalScale(Vec3(radius));
    const MaterialPtr glow = Material::unlit(Color::grey(2, 0), nullptr, Blend::Additive);
    glow->hasFog = false;
    MeshRenderer::addTo(sphere, Resources::loadOrMake<Mesh>("Sky/Stars", starField), {glow}).castsShadows = false;
    return sphere.transform();
}

Light& addSun(SceneObject& object) {
    Light& light = object.add<Light>();
    light.kind = LightKind::Sun;
    return light;
}

}  // namespace

void addSky(float viewDistance) {
    Fog& haze = Environment::current().fog;
    haze.isOn = true;
    haze.mode = FogMode::Exponential;
    // Exponential haze leaves e^-3 of a colour at the view distance, about 5 percent.
    haze.density = 3 / viewDistance;

    SceneObject& sky = SceneObject::create("HourClock");
    DayNightController& clock = sky.add<DayNightController>();
    clock.startTime = firstHour;
    clock.daySpeedMultiplier = clock.daySpeedMultiplierSave = hoursPerSecond;
    for (int i = 0; i < starSphereCount; ++i) clock.starSpheres.push_back(addStars(sky, i, 0.9f * viewDistance));

    // The sun rises on the right of a new builder and passes behind, so that it lights the front of what is built.
    SceneObject& arc = SceneObject::create("SunArc");
    arc.transform().setRotation(fromEuler(-36, 0, 0) * fromEuler(0, 90, 0));
    clock.sunLight = addSun(arc.addChild("Sun"));

    Light& moon = addSun(SceneObject::create("Moon", Vec3{0}, {48, 35, 0}));
    moon.color = Color::hex(0x9db4ff);
    sky.add<Daylight>().moon = moon;
}

}  // namespace taltrove::content
