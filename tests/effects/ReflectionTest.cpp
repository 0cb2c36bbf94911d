/*
 * Checks a plane mirror, a screen-space effect and probes that copy from a source probe. For the
 * first two, a red lamp hangs two units above a black floor, and the tests look for red where its
 * mirror image belongs and for none at a bare point beside it. The floor's material is shared
 * state: the plane mirror leaves its map, step count and keyword there, and the tests read them
 * back.
 */
#include "effects/EffectTest.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/Texture.h"
#include "showcase/effects/PlaneReflection.h"
#include "showcase/effects/PropagateReflectionTexture.h"
#include "showcase/effects/ScreenSpaceReflection.h"

namespace taltrove {
namespace {

constexpr float floorHeight = -2;
// A height h mirrored in the floor f lands at 2f - h; the lamp at 0 over a floor at -2 appears at
// -4.
const Vec3 lamp{2, 0, 0}, mirroredLamp{2, 2 * floorHeight, 0}, bareFloor{-2, 2 * floorHeight, 0};

/// A red lamp over a black polished floor.
class ReflectionTest : public EffectTest {
protected:
    ReflectionTest() {
        camera.object().tag = "MainCamera";
        addCard(lamp, Vec2(1.5f), {2, 0, 0});
        stone->gloss = 1;
        stone->shader = Shader::load("showcase/effects/shaders/Polished.glsl");
        MeshRenderer::addTo(floor, Mesh::box({30, 0.002f, 30}), {stone});
    }

    bool showsRedAt(Vec3 point) {
        const Color seen = colorAt(engine.screenshot(), point);
        // Red has to stand out from green, so a white or grey reflection does not count.
        return seen.r > seen.g + 0.3f;
    }
    void expectMirroredAtEverySize() {
        for (const IVec2 size : sizes) {
            engine.resize(size);
            EXPECT_TRUE(showsRedAt(mirroredLamp));
            EXPECT_FALSE(showsRedAt(bareFloor));
        }
    }
    PlaneReflection& addMirror() {
        return floor.add<PlaneReflection>([](PlaneReflection& mirror) {
            mirror.clearColor = colors::clear;
            mirror.SetDownscale(3);
        });
    }
    TexturePtr map() const { return stone->properties.get<TexturePtr>("_PlaneReflection"); }

    // Both members are initialised before the constructor's body, which already uses them.
    const MaterialPtr stone = Material::lit(colors::black);
    SceneObject& floor = SceneObject::create("Floor", {0, floorHeight, 0});
};

TEST_F(ReflectionTest, ThePlaneMirrorsWhatIsAboveIt) {
    // Whatever lies below the plane must be kept out of the mirrored picture, or this card could
    // turn the bare point red.
    addCard({-2, -3.5f, -4}, Vec2(2), {2, 0, 0});  // under the floor
    EXPECT_FALSE(showsRedAt(mirroredLamp));
    PlaneReflection& mirror = addMirror();
    expectMirroredAtEverySize();
    EXPECT_EQ(map()->size(), IVec2(64));
    // Six halvings take the 64 pixels of the map down to 1.
    EXPECT_EQ(stone->properties.get<float>("_PlaneReflectionLodSteps"), 6);

    mirror.SetDownscale(20);
    engine.screenshot();
    // However large the downscale, the map keeps at least one pixel.
    EXPECT_EQ(map()->size(), IVec2(1));
    mirror.setEnabled(false);
    EXPECT_FALSE(showsRedAt(mirroredLamp));
}

TEST_F(ReflectionTest, ThePlaneRestsOutOfRangeAndOutOfSightAndLeavesNothingBehind) {
    const int objects = Scenes::objectCount();
    PlaneReflection& mirror = addMirror();
    const auto isOn = [&] {
        // The mirror gets both a drawn picture and a following frame to react to the camera before
        // the keyword is read.
        engine.screenshot();
        driver.frame();
        return stone->hasKeyword("PLANE_REFLECTION");
    };
    // The camera is 3 above and 4 away from the floor's centre, so sqrt(9 + 16) = 5 units off. A
    // limit of exactly 5 is already out of range, and 5.1 is within it.
    camera.transform().setPosition({0, floorHeight + 3, -4});
    mirror.maxDistance = 5;
    EXPECT_FALSE(isOn());
    mirror.maxDistance = 5.1f;
    EXPECT_TRUE(isOn());
    // A turn of -90 about x points the camera straight up, away from the floor.
    camera.transform().setEuler({-90, 0, 0});
    EXPECT_FALSE(isOn());
    camera.transform().setEuler({0, 0, 0});
    EXPECT_TRUE(isOn());

    // A weak pointer does not keep the texture alive, so it shows whether the mirror or the
    // material still holds on to it.
    const std::weak_ptr<Texture> picture = map();
    mirror.destroyComponent();
    EXPECT_FALSE(isOn());
    driver.frame();
    EXPECT_TRUE(picture.expired());
    EXPECT_EQ(Scenes::objectCount(), objects);
}

TEST_F(ReflectionTest, TheScreenSpaceEffectMirrorsOnlyInPolishedSurfaces) {
    addEffect<ScreenSpaceReflection>();
    expectMirroredAtEverySize();
    stone->shader = nullptr;
    EXPECT_FALSE(showsRedAt(mirroredLamp));
}

TEST_F(ReflectionTest, ProbesFollowTheirSource) {
    SceneObject& group = SceneObject::create("Probes");
    auto& source = SceneObject::create("Source").add<ReflectionProbe>();
    auto& early = group.addChild("Early").add<ReflectionProbe>();
    auto& late = group.addChild("Late").add<ReflectionProbe>();
    auto& propagation = group.add<PropagateReflectionTexture>();
    propagation.m_SourceProbe = source;
    propagation.copyIntensity = true;
    source.intensity = 3;
    driver.frame();
    // Inactive while the source's picture is handed on, this probe must be passed over.
    late.object().setActive(false);
    engine.screenshot();
    driver.frame();
    EXPECT_EQ(early.texture(), source.texture());
    EXPECT_EQ(early.intensity, 3);
    EXPECT_FALSE(late.customTexture);

    late.object().setActive(true);
    propagation.overrideIntensity = true;
    source.refresh();
    engine.screenshot();
    driver.frame();
    EXPECT_EQ(early.texture(), source.texture());
    EXPECT_EQ(late.texture(), source.texture());
    // copyIntensity is still on and the source has 3, but the override wins.
    EXPECT_EQ(late.intensity, 1);
}

}  // namespace
}  // namespace taltrove
