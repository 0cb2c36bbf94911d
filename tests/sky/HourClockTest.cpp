/*
 * Drives a clock component in an otherwise bare scene and reads back its text, sunlight and
 * starlight. Stopped at an hour, it must show that hour after one frame; running, it must fade
 * towards it.
 */
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "sky/DayNightController.h"
#include "support/EngineTest.h"

namespace taltrove {
namespace {

class HourClock : public EngineTest {
protected:
    HourClock() {
        clock.sunLight = sun;
        // The second sphere is null, so the frames here also cover an empty entry.
        clock.starSpheres = {stars.transform(), nullptr};
        driver.frame();
    }

    void stopAt(float hour) {
        clock.daySpeedMultiplier = 0;
        clock.currentTime = hour;
        driver.frame();
    }
    float starlight() const { return stars.material()->color.a; }

    // Initialised after the base class has opened the scene, in which these three objects are
    // created.
    DayNightController& clock = SceneObject::create().add<DayNightController>();
    Light& sun = SceneObject::create().add<Light>();
    MeshRenderer& stars = MeshRenderer::addTo(SceneObject::create(), Mesh::box(), {Material::unlit(colors::white)});
};

TEST_F(HourClock, WrapsAnyHourAndTellsIt) {
    // Hours wrap at 24: 30.5 becomes 6.5, told as 6 : 30, and -1.5 becomes 22.5. Minutes get no
    // leading zero.
    const std::pair<float, const char*> cases[] = {{0.25f, "0 : 15 AM"}, {12, "12 : 0 AM"},    {15.75f, "15 : 45 PM"},
                                                   {24, "0 : 0 AM"},     {30.5f, "6 : 30 AM"}, {-1.5f, "22 : 30 PM"}};
    for (const auto& [hour, text] : cases) {
        stopAt(hour);
        EXPECT_EQ(clock.timeString, text);
    }
}

TEST_F(HourClock, AStoppedClockLooksLikeItsHourAtOnce) {
    stopAt(18);
    EXPECT_EQ(sun.intensity, 0);
    EXPECT_GT(starlight(), 0);
    stopAt(12);
    EXPECT_EQ(sun.intensity, 1);
    EXPECT_EQ(starlight(), 0);
    EXPECT_TRUE(isNear(sun.transform().forward(), axis::down));
}

TEST_F(HourClock, ARunningClockFadesTheSunAndKindlesTheStars) {
    clock.currentTime = 18;
    driver.wait(0.5f);
    EXPECT_NEAR(sun.intensity, 0.5f, 0.05f);
    EXPECT_GT(starlight(), 0);
}

}  // namespace
}  // namespace taltrove
