/*
 * Runs showcase components in small scenes and checks the limits at which they could go wrong:
 * zero divisors, slots out of range, requests made twice and work cut short. Most tests build
 * components through make, set their fields directly, call their methods and let time pass with
 * the driver. Where a component changes something that it must restore, such as the clock's speed,
 * a volume or a parent, the test looks at the restored state as well.
 */
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationArea.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LightProbes.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Clock.h"
#include "engine/ui/Slider.h"
#include "showcase/agents/AgentProperties.h"
#include "showcase/agents/WayPoint.h"
#include "showcase/colors/ScrollDetailMap.h"
#include "showcase/daytime/TimeOfDayManager.h"
#include "showcase/director/CameraJump.h"
#include "showcase/director/CameraStealer.h"
#include "showcase/keys/HiResScreenShots.h"
#include "showcase/lights/LightProperties.h"
#include "showcase/probes/LightProbesTetrahedralGrid.h"
#include "support/EngineTest.h"

namespace taltrove {
namespace {

using Showcase = EngineTest;

// Adds a T to a new object of its own and passes setup functions on to add. The scene holds the
// object; callers get a reference.
template <class T, class... SetUp>
T& make(SetUp... setUp) {
    return SceneObject::create().add<T>(setUp...);
}

TEST_F(Showcase, TimeWrapsAndReachesPropertiesInSteps) {
    TimeOfDayManager& clock = make<TimeOfDayManager>();
    ObjectProperties& property = make<ObjectProperties>();
    // Time wraps into a span of 0.8: -0.1 + 0.8 = 0.7, and 1.7 - 2 * 0.8 = 0.1. The end itself,
    // 0.8, becomes 0.
    for (const auto& [given, wrapped] : {std::pair(-0.1f, 0.7f), {0.8f, 0.f}, {1.7f, 0.1f}, {0.1201f, 0.1201f}}) {
        clock.SetTime(given);
        EXPECT_NEAR(property.time, wrapped, 1e-6f);
    }
    // 0.125 lies halfway between two steps and rounds to the step that 0.1201 is on, so the
    // property is not told and keeps its old value.
    clock.SetTime(0.125f);
    EXPECT_EQ(property.time, 0.1201f) << "a tie goes to the even step";

    property.time = 0.3f;
    property.validate();
    EXPECT_EQ(clock.time, 0.3f) << "editing one component's time moves the scene's";
}

TEST_F(Showcase, TimeStaysFiniteWithDivisorsOfZero) {
    TimeOfDayManager& clock = make<TimeOfDayManager>();
    const ObjectProperties& property = make<ObjectProperties>();
    clock.autoCycleTime = true;
    // Each of these is a divisor, and a plain division by it would give infinity or not a number,
    // also in the automatic cycle that runs during the frame.
    clock.cycleTime = clock.sensetivityProps = clock.sensetivitySuns = clock.sensetivityProbes = 0;
    clock.SetTime(0.4f);
    driver.frame();
    EXPECT_EQ(property.time, 0.4f);

    clock.timeSlider = make<Slider>();
    // With a slider its range sets the span of time, and a span of no width leaves 0 as the one
    // possible time.
    clock.timeSlider->setRange(0, 0);
    clock.SetTime(0.5f);
    EXPECT_EQ(clock.time, 0);
}

TEST_F(Showcase, ALampKeepsItsVolumeAndItsLastDecision) {
    SceneObject& object = SceneObject::create();
    const Light& light = object.add<Light>();
    AudioSource& hum = object.add<AudioSource>();
    hum.volume = 0.7f;
    LightProperties& lamp = object.add<LightProperties>([&](LightProperties& made) {
        made.activePeriod = std::make_shared<Gradient>(Gradient{{0, colors::black}, {1, colors::white}});
        made.enableLength = made.disableLength = 1;
        // Equal bounds make the random delay exactly 0.5, so a change takes 0.5 of delay and 1 of
        // ramp, done well within 2 seconds.
        made._randomDelayRange = {0.5f, 0.5f};
        made.sound = hum;
    });
    // The gradient is black at time 0 and white at 1, so a time of 1 turns the lamp on and 0 turns
    // it off.
    const auto runAt = [&](float time, float seconds) {
        lamp.ApplyProperties(time, nullptr);
        driver.wait(seconds);
    };
    runAt(1, 2);
    runAt(0, 2);
    // Setup runs again while the sound is faded out. If it took the present volume as the full
    // one, the hum would stay silent after this.
    lamp.Setup();
    runAt(1, 1);
    // One second less the delay of 0.5 leaves half of the ramp.
    EXPECT_NEAR(lamp.dimmer, 0.5f, 0.1f);
    driver.wait(1);
    EXPECT_FLOAT_EQ(hum.volume, 0.7f) << "the faded volume was recorded";

    // Stops 0.2 into the ramp down. The new decision to stay on must replace that ramp, not run
    // beside it.
    runAt(0, 0.7f);
    lamp.alwaysOn = true;
    runAt(0, 2);
    EXPECT_TRUE(light.isEnabled() && lamp.dimmer == 1) << "the overtaken ramp ran on";

    lamp.alwaysOn = false;
    runAt(0, 0.7f);
    // Deactivating the object ends the ramp midway; once active again, the lamp must still arrive
    // at its last decision, which was off.
    object.setActive(false);
    object.setActive(true);
    driver.wait(2);
    EXPECT_FALSE(light.isEnabled()) << "the ramp was cut off with its object";
}

TEST_F(Showcase, AnAgentLeavesAWaypointWithoutConnections) {
    // The top of the floor lies at height 0, since its middle is at -0.5 and it is 1 thick.
    make<BoxCollider>().setSize({40, 1, 40}).setCenter({0, -0.5f, 0});
    make<NavigationArea>().region = Bounds::around(Vec3{0}, {40, 4, 40});
    for (const float x : {-10.f, 10.f}) SceneObject::create("DeadEnd", {x, 0, 0}).add<WayPoint>();
    make<WayPoints>();
    SceneObject& object = SceneObject::create();
    object.add<Light>();
    object.add<NavigationAgent>();
    AgentProperties& agent = object.add<AgentProperties>();
    agent.guardian = agent.forceAwake = true;
    agent.Run();
    agent.Visible(true);
    // The agent must pass x = 5, then -5, then 5 again, so it has to leave both dead ends, with
    // 120 seconds for each leg.
    for (const float side : {1.f, -1.f, 1.f})
        EXPECT_TRUE(driver.waitUntil([&] { return side * object.transform().position().x > 5; }, 120));
}

TEST_F(Showcase, AShotThatIsAskedForTwiceOrCutShortRestoresTheScene) {
    HiResScreenShots& shots = make<HiResScreenShots>();
    SceneObject& hidden = SceneObject::create();
    // The list may contain null, which has to be skipped both when hiding and when restoring.
    shots.disableObjects = {hidden, nullptr};
    shots.waitFrames = 100;
    shots.TakeHiResShot();
    // The second request comes before the first is done. It must not record the stopped clock and
    // the hidden object as the state to restore.
    shots.TakeHiResShot();
    driver.frame();
    EXPECT_TRUE(Clock::speed() == 0 && !hidden.isActive());
    // Only one of the 100 frames to wait has passed, so the shot is cut short here.
    shots.setEnabled(false);
    EXPECT_TRUE(Clock::speed() == 1 && hidden.isActive());
}

TEST_F(Showcase, AStolenCameraCanBeStoredAndPutBack) {
    SceneObject& home = SceneObject::create();
    SceneObject& eye = home.addChild("Eye");
    eye.tag = "MainCamera";
    eye.add<Camera>();
    CameraStealer& holder = SceneObject::create("Holder", {1, 2, 3}).add<CameraStealer>();
    holder.Steal();
    // Stealing again must not take the holder for the camera's home, or PutBack would leave the
    // camera there.
    holder.Steal();

    CameraJump& jump = make<CameraJump>();
    jump.cameraItems.resize(1);
    // With one item, slot 0 is the only valid one; -1 and 1 must be ignored, as must the jump to 1
    // below.
    for (const int slot : {-1, 0, 1}) jump.Store(slot);
    jump.JumpNow(1);
    EXPECT_FALSE(jump.waitingForInput);
    EXPECT_TRUE(isNear(jump.cameraItems[0].postion, {1, 2, 3}));
    holder.PutBack();
    EXPECT_EQ(eye.parent(), &home);
}

TEST_F(Showcase, ADetailMapScrollsAndWrapsWithoutTouchingTheMaterial) {
    const MaterialPtr water = Material::lit(colors::blue);
    const Vec4 mapping{2, 3, 0.998f, -0.995f};
    water->properties.set("_DetailAlbedoMap_ST", mapping);
    const MeshRenderer& renderer = MeshRenderer::addTo(SceneObject::create(), Mesh::quad(), {water});
    renderer.object().add<ScrollDetailMap>().m_Speed = {1, -2};
    driver.wait(0.5f);
    // In half a second the offsets move by 0.005 and -0.01, a hundredth of speed times time. 0.998
    // passes 1 and becomes 0.003, -0.995 passes -1 and becomes -0.005, and the scale of 2 and 3
    // stays.
    EXPECT_LT(distance(renderer.properties.get<Vec4>("_DetailAlbedoMap_ST"), Vec4{2, 3, 0.003f, -0.005f}), 0.001f);
    EXPECT_EQ(water->properties.get<Vec4>("_DetailAlbedoMap_ST"), mapping);
}

TEST_F(Showcase, ProbeGridsHaveTheirCountsWhateverTheSettings) {
    const struct {
        float side, radius, innerRadius, height;
        unsigned levels;
        std::size_t points;
    } cases[] = {
        {1, 5, 0.1f, 2, 3, 321}, {1, 3, 1, 1, 1, 41}, {1, 1.2f, 0, 2, 2, 15}, {1, 3, 4, 2, 3, 0},
        {1, 5, 1, 2, 0, 0},      {9, 2, 1, 2, 1, 2},  {0, 0, 0, 0, 1, 3},
    };
    // Among the cases are an inner radius larger than the outer one and no levels at all, which
    // give no points, and sizes of zero, which must still give finite ones.
    for (const auto& [side, radius, innerRadius, height, levels, points] : cases) {
        LightProbesTetrahedralGrid& grid = make<LightProbesTetrahedralGrid>();
        std::tie(grid.m_Side, grid.m_Radius, grid.m_InnerRadius, grid.m_Height, grid.m_Levels) =
            std::tie(side, radius, innerRadius, height, levels);
        const std::vector<Vec3> positions = grid.Generate();
        EXPECT_EQ(positions.size(), points) << side << ' ' << radius << ' ' << innerRadius;
        EXPECT_TRUE(std::ranges::all_of(positions, isFinite));
    }
}

TEST_F(Showcase, IndirectLightIsMeasuredOnlyWhereTheProbesAre) {
    make<Light>().color = colors::red;
    // The lamp shines at this place, but without probes nothing has measured it.
    EXPECT_EQ(LightProbeGroup::lightAt(Vec3{0}), colors::black);
    LightProbeGroup& group = make<LightProbeGroup>();
    // This probe is far from the lamp, so the origin gets the darkness measured there.
    group.positions = {{50, 0, 0}};
    EXPECT_EQ(LightProbeGroup::lightAt(Vec3{0}), colors::black);
    // Added after a lookup, so the next one has to take the changed positions into account. The
    // origin now goes by the probe at 1, and 49 still by the one at 50.
    group.positions.push_back({1, 0, 0});
    EXPECT_GT(LightProbeGroup::lightAt(Vec3{0}).r, 0.3f);
    EXPECT_LT(LightProbeGroup::lightAt({49, 0, 0}).r, 0.1f);
}

}  // namespace
}  // namespace taltrove
