/*
 * Makes the sky, the sun and moon, the fog, the reflections and the clock that moves them through
 * the day. A table of colours by time is cut into one gradient per column, and these go to the
 * sun, the ambient light and `Scenery`. Time comes from `TimeOfDayManager`, and in each late frame
 * `Scenery` carries it on to the air, the sky's shader and the tower's clock hands. `addHeavens`
 * ties them together and looks the hands up by name, so the tower has to stand before it is
 * called.
 */
#include "content/kit/Canvas.h"
#include "content/kit/Noise.h"
#include "content/kit/Shapes.h"
#include "content/showcase/Showcase.h"
#include "content/showcase/plaza/Plaza.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "showcase/daytime/ColorGradingProperties.h"
#include "showcase/daytime/EnvironmentUpdater.h"
#include "showcase/daytime/SunProperties.h"
#include "showcase/daytime/TimeOfDayManager.h"
#include "showcase/effects/PropagateReflectionTexture.h"
#include "showcase/lights/AlterRange.h"

namespace taltrove::content::plaza {
namespace {

/// The colours of one moment of the day. The sun rises at 0.03 and sets at 0.47.
struct Hour {
    // A fraction of the day, rising from row to row. The last row repeats the colours of the
    // first, so nothing jumps when the day starts again, and the equal rows at 0.55 and 0.77 keep
    // the night unchanged between them.
    float time;
    std::uint32_t sun, zenith, horizon, glow, clouds, lightFromAbove, lightFromAround, lightFromBelow;
};

// clang-format off
constexpr Hour hours[] = {
    // time  sun       zenith    horizon   glow      clouds    above     around    below
    {0.000f, 0x000000, 0x141d40, 0x4a4468, 0x502818, 0x3a3858, 0x404a70, 0x403f5c, 0x262434},
    {0.030f, 0x502010, 0x34508c, 0xe0a088, 0xa05020, 0xe8a8a0, 0x687098, 0x80707c, 0x484048},
    {0.060f, 0xffb878, 0x4478c4, 0xecd0b4, 0x604020, 0xffe4d0, 0x8494b8, 0x908888, 0x685c54},
    {0.140f, 0xf8ecd4, 0x3c78d4, 0xc4d8ec, 0x383028, 0xffffff, 0x8ca0c4, 0x949498, 0x7c7064},
    {0.340f, 0xf8ecd4, 0x3c78d4, 0xc8d8e8, 0x383028, 0xffffff, 0x8ca0c4, 0x949498, 0x7c7064},
    {0.410f, 0xffd090, 0x4070bc, 0xecd0ac, 0x604020, 0xffecd0, 0x8490b4, 0x948884, 0x746054},
    {0.455f, 0xff9448, 0x38508c, 0xf09c6c, 0xa05418, 0xffa888, 0x70749c, 0x8c6c6c, 0x584444},
    {0.475f, 0x000000, 0x283870, 0xc87470, 0xa04018, 0xd07884, 0x5c6090, 0x705870, 0x403444},
    {0.510f, 0x000000, 0x101a40, 0x3c3c68, 0x301418, 0x343454, 0x3c4870, 0x3c3c5c, 0x242434},
    {0.550f, 0x000000, 0x070d24, 0x1a2644, 0x000000, 0x1c2640, 0x303c60, 0x2c3450, 0x1c1e2c},
    {0.770f, 0x000000, 0x070d24, 0x1a2644, 0x000000, 0x1c2640, 0x303c60, 0x2c3450, 0x1c1e2c},
    {0.800f, 0x000000, 0x141d40, 0x4a4468, 0x502818, 0x3a3858, 0x404a70, 0x403f5c, 0x262434},
};
// clang-format on

const Curve darkness{{0, 0.4f}, {0.03f, 0}, {0.47f, 0}, {0.53f, 1}, {0.77f, 1}, {0.8f, 0.4f}};

// The pointer to a member picks the column, so `&Hour::sun` gives a gradient with one stop per row
// of the table.
Gradient overTheDay(std::uint32_t Hour::*color) {
    Gradient gradient;
    for (const Hour& hour : hours) gradient.stops.push_back({hour.time, Color::hex(hour.*color)});
    return gradient;
}

/// What follows the time of day besides the light: the colours of the air, and the hands of the tower's clock.
class Scenery : public Component {
public:
    Handle<TimeOfDayManager> clock;
    Handle<SunProperties> luminaries;
    Handle<SceneObject> hourHand, minuteHand;

private:
    // Needs all four handles, which are followed here without a test.
    void onLateFrame() override {
        const float time = clock->time;
        Environment::current().zenith = zenith.at(time);
        Environment::current().fog.color = horizon.at(time);
        Properties& sky = luminaries->skyMaterial->properties;
        sky.set("_Glow", glow.at(time));
        // The clouds' alpha is free to carry the darkness: 0 by day, 1 in the depth of night.
        sky.set("_Clouds", clouds.at(time).withAlpha(darkness.at(time)));
        // A light's forward is the way its rays go, so the way towards it is the opposite.
        sky.set("_TowardsSun", -luminaries->transform().forward());
        // A moon that is switched off is put straight below, out of the visible sky.
        sky.set("_TowardsMoon",
                luminaries->_moon->isEnabled() ? -luminaries->_moon->transform().forward() : axis::down);
        // The hour hand turns 30 degrees an hour, the minute hand a full circle. At 3.5 hours they
        // stand at -105 and -1260 degrees, and the latter is three and a half turns, which is half
        // past.
        hourHand->transform().setLocalEuler({0, 0, -30 * hourAt(time)});
        minuteHand->transform().setLocalEuler({0, 0, -360 * hourAt(time)});
    }

    Gradient zenith = overTheDay(&Hour::zenith), horizon = overTheDay(&Hour::horizon);
    Gradient glow = overTheDay(&Hour::glow), clouds = overTheDay(&Hour::clouds);
};

MaterialPtr addFirmament() {
    const MaterialPtr sky = Material::withShader("content/showcase/plaza/Firmament.glsl");
    sky->order = 1;  // after all that hides it
    sky->texture = kit::drawnTexture(
        {256, 256}, colors::black,
        [](kit::Canvas& canvas) {
            // Noise up to 0.5 stays black, which leaves gaps between the clouds, and from 0.8 on
            // it is fully white.
            canvas.wash([](Vec2 uv) { return Color::grey(smoothProgress(0.5f, 0.8f, kit::clouds(uv, {5, 5}, 4))); });
        },
        {.hasMips = false});
    // Turned inside out because it is seen from within. It must cast no shadow, as it encloses the
    // whole plaza.
    const kit::Model dome = kit::sphere(1200, 16).insideOut().paint(sky);
    showing(SceneObject::create("Firmament"), dome).get<Renderer>()->castsShadows = false;
    return sky;
}

/// Its pitch leads it from the east to the west, in an arc that leans by `lean` degrees to the south.
Light& addLuminary(SceneObject& heavens, const std::string& name, float lean) {
    SceneObject& path = heavens.addChild(name + "Path");
    // The right factor acts first: the path is turned to run from east to west and then tilted. A
    // negative lean, as the moon has, tilts it to the north.
    path.transform().setLocalRotation(turnAbout(axis::right, -lean) * turnAbout(axis::up, -90));
    Light& light = path.addChild(name).add<Light>();
    light.kind = LightKind::Sun;
    return light;
}

SunProperties& addSunAndMoon(SceneObject& heavens) {
    const Color moonlight = Color::hex(0x5c6c98);
    SunProperties& sun = addLuminary(heavens, "Sun", 35).object().add<SunProperties>();
    sun._sunColor = overTheDay(&Hour::sun);
    // Spread evenly over the first half of the day, these 204 degrees bring the sun to the horizon
    // at 12 / 204 * 0.5 = 0.03 and again at 192 / 204 * 0.5 = 0.47. The table of hours and the
    // curves are keyed to those times, so a change here means a change there.
    sun.angles = {-12, 192};
    sun._moon = addLuminary(heavens, "Moon", -42);
    // Black until 0.49, when the sun's own colour has been black since 0.475, and black again from
    // 0.8. The two therefore don't light the plaza together.
    sun._moonColor = {{0.49f, colors::black}, {0.55f, moonlight}, {0.76f, moonlight}, {0.8f, colors::black}};
    sun.anglesMoon = {5, 570};
    // A single key, so the value is the same all day.
    sun.ambientIntensity = Curve{{0, 0.5f}};
    sun.indirectScale = Curve{{0, 1.6f}, {0.06f, 1}, {0.44f, 1}, {0.52f, 1.6f}};
    sun.skyMaterial = addFirmament();
    sun.skyExposure = {{0, 1}, {0.25f, 1.08f}, {0.5f, 1}};
    sun.skyExposureMult = 1;
    sun.sunExposure = {{0.02f, 0.3f}, {0.1f, 1}, {0.4f, 1}, {0.48f, 0.3f}};
    sun.sunExposureMult = 5;

    EnvironmentUpdater& ambient = sun.object().add<EnvironmentUpdater>();
    ambient.skyGradient = overTheDay(&Hour::lightFromAbove);
    ambient.equatorGradient = overTheDay(&Hour::lightFromAround);
    ambient.groundGradient = overTheDay(&Hour::lightFromBelow);
    return sun;
}

/// One probe above the fountain takes the picture, and those of the upper storeys borrow it. None reaches the floor.
ReflectionProbe& addReflectionProbes() {
    constexpr float height = 3.5f;
    ReflectionProbe& source = SceneObject::create("Reflections", axis::up * height).add<ReflectionProbe>();
    // The box is centred on the probe at 3.5 and 6.6 high, so it reaches from 0.2 to 6.8 and
    // leaves the floor out.
    source.size = {2 * halfWidth, 2 * height - 0.4f, 2 * halfWidth};
    SceneObject& wings = SceneObject::create("WingReflections");
    for (const float bearing : {0.f, 90.f, 180.f}) {
        // At 8 up and 10 high, these boxes begin at 3, above the floor as well. There is none at a
        // bearing of 270.
        SceneObject& wing = wings.addChild("Wing", atBearing(bearing, halfWidth) + axis::up * 8.f);
        // Turning the box by 90 degrees swaps width and depth and can make one negative, while a
        // size has to be positive.
        wing.add<ReflectionProbe>().size = glm::abs(fromEuler(0, bearing, 0) * Vec3{3 * halfWidth, 10, 8});
    }
    wings.add<PropagateReflectionTexture>().m_SourceProbe = source;
    return source;
}

}  // namespace

Heavens addHeavens(SceneObject& camera) {
    // No colour is given, since `Scenery` writes it anew in each late frame.
    Environment::current().fog = {.isOn = true, .density = 0.0022f};
    Environment::current().shadowDistance = 70;

    SceneObject& heavens = SceneObject::create("Heavens");
    TimeOfDayManager& clock = heavens.add<TimeOfDayManager>();
    clock.defaultTime = 0.36f;
    clock.autoCycleTime = true;
    clock.speedCurveMinMax = {300, 20};
    clock.probes = {addReflectionProbes()};

    Scenery& scenery = heavens.add<Scenery>();
    scenery.clock = clock;
    scenery.luminaries = addSunAndMoon(heavens);
    scenery.hourHand = Scenes::find("HourHand");
    scenery.minuteHand = Scenes::find("MinuteHand");

    ColorGradingProperties& grading = camera.add<ColorGradingProperties>();
    grading.exposure = {{0, colors::white}, {0.06f, colors::black}, {0.44f, colors::black}, {0.52f, colors::white}};
    grading.exposure2 = {1, 1.15f};

    AlterRange& shadows = heavens.add<AlterRange>();
    // These have to be the names that `addSunAndMoon` gives its lights.
    shadows.names = {"Sun", "Moon"};
    shadows.shadows = AlterRange::Eshadow::soft;
    // Called once the names and the kind of shadow are set and both lights exist.
    shadows.validate();
    return {clock, shadows};
}

}  // namespace taltrove::content::plaza
