/*
 * Renders small scenes of flat cards and counts the blurred pixels in a row of the picture to
 * check the MoBlur effect. A test first places its movers on the tracked layer, then calls
 * addBlur, which lets one frame pass so that there is an earlier picture to compare with.
 * Measurements are taken in the frame in which something jumps one unit. A white card on another
 * row serves as the control, since it must stay sharp while only the mover moves.
 */
#include "effects/EffectTest.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "showcase/effects/MoBlur.h"

namespace taltrove {
namespace {

constexpr Layer tracked = 9;
const Vec3 stride{1, 0, 0}, still{0, 4, 0};

class MotionBlurTest : public EffectTest {
protected:
    // The blur needs the frame before to have been drawn; the test without one turns this off and
    // expects no smear.
    MotionBlurTest() {
        driver.drawsEveryFrame = true;
        addCard(still, Vec2(2), colors::white);
    }

    static Transform& addMover() {
        SceneObject& mover = addCard({-3, 0, 0}, Vec2(2), colors::white).object();
        mover.setLayer(tracked);
        return mover.transform();
    }
    MoBlur& addBlur() {
        auto& blur = camera.object().add<MoBlur>(
            [](MoBlur& made) { made.dynamicRigidLayerMask = made.dynamicSkinnedLayerMask = maskOf(tracked); });
        driver.frame();
        return blur;
    }
    /// The width of the blur through the middle, in the frame in which `mover` takes a stride.
    int smearOf(Transform& mover) {
        // This frame lets earlier motion die away, so the next one holds a single stride, from x
        // -3 to -2 for the usual mover. Stepping back and drawing again restores the start for the
        // next call.
        driver.frame();
        mover.move(stride);
        driver.frame();
        const int width = blurredPixelsInRowOf({});
        mover.move(-stride);
        driver.frame();
        return width;
    }
};

TEST_F(MotionBlurTest, AMoverIsSmearedUnderAStillCamera) {
    SceneObject& withoutMesh = SceneObject::create("Empty");
    withoutMesh.setLayer(tracked);
    MeshRenderer::addTo(withoutMesh, nullptr, {Material::unlit(colors::red)});
    Transform& mover = addMover();
    mover.object().get<MeshRenderer>()->materials.push_back(Material::unlit(colors::red));  // one too many
    MoBlur& blur = addBlur();

    for (const IVec2 size : sizes) {
        engine.resize(size);
        EXPECT_GE(smearOf(mover), 16);
        // smearOf ends on the frame in which the mover steps back, so there is motion in this
        // picture too.
        EXPECT_EQ(blurredPixelsInRowOf(still), 0);
    }
    driver.frame();
    EXPECT_EQ(blurredPixelsInRowOf({}), 0) << "it has stopped";

    blur.dynamicCullingDistance = 5;
    EXPECT_EQ(smearOf(mover), 0);
    // The effect has followed this object until now and must get through the frames after it is
    // gone.
    mover.object().destroy();
    driver.wait(0.1f);
}

TEST_F(MotionBlurTest, ABoneSmearsItsSkin) {
    SceneObject& body = SceneObject::create("Body");
    body.setLayer(tracked);
    Transform& bone = body.addChild("Bone").transform();
    auto& skin = body.add<SkinnedMeshRenderer>();
    skin.setMesh(Mesh::quad(Vec2(2)));
    skin.mesh()->boneWeights.resize(skin.mesh()->positions.size());
    skin.materials = {Material::unlit(colors::white)};
    skin.bones = {bone};
    // The bone must be in place first: its present pose becomes the rest pose, from which a later
    // stride bends the skin.
    skin.bindPresentPose();
    MoBlur& blur = addBlur();

    EXPECT_GE(smearOf(bone), 16);
    // Only the bone moves, never the body's own transform, so a skin treated as rigid has no
    // motion to show.
    blur.treatSkinnedAsRigid = true;
    EXPECT_EQ(smearOf(bone), 0);
}

TEST_F(MotionBlurTest, TheCameraSmearsAllButWhatMovesWithIt) {
    // As a child of the camera the mover keeps its place in the picture, while the still card
    // slides past.
    addMover().setParent(&camera.transform());
    addBlur();
    camera.transform().move(stride);
    driver.frame();
    EXPECT_GE(blurredPixelsInRowOf(still), 16);
    EXPECT_EQ(blurredPixelsInRowOf({}), 0);
}

TEST_F(MotionBlurTest, AHiddenMoverDoesNotSmearWhatCoversIt) {
    Transform& mover = addMover();
    addCard({-1.5f, 0, -2}, {6, 4}, colors::black);
    // A smear leaking through the plain black card would not show on black, so this white patch
    // gives it an edge to blur.
    addCard({-1.6f, 0, -2.1f}, Vec2(0.5f), colors::white);
    addBlur();
    EXPECT_EQ(smearOf(mover), 0);
}

TEST_F(MotionBlurTest, NothingIsSmearedWithoutARateARadiusOrAFrameBefore) {
    Transform& mover = addMover();
    MoBlur& blur = addBlur();
    for (int* setting : {&blur.frameRate, &blur.maxBlurRadiusPixels}) {
        const int usual = std::exchange(*setting, 0);
        EXPECT_EQ(smearOf(mover), 0);
        // With the blur at zero the picture must still come through, not turn dark.
        EXPECT_GT(redAt(still), 0.99f);
        *setting = usual;
    }
    driver.drawsEveryFrame = false;
    EXPECT_EQ(smearOf(mover), 0);

    const int objects = Scenes::objectCount();
    blur.setEnabled(false);
    driver.frame();
    EXPECT_EQ(Scenes::objectCount(), objects - 1) << "the velocity camera goes";
}

TEST_F(MotionBlurTest, TheDiagnosticViewsShowTheMotion) {
    using enum MoBlur::DebugRenderMode;
    Transform& mover = addMover();
    MoBlur& blur = addBlur();
    mover.move(stride);
    driver.frame();
    for (const auto view : {Velocity, TileMax, NeighbourMax, NeighbourJitter}) {
        blur.debugRenderMode = view;
        EXPECT_GT(redAt(mover.position()), 0.6f);
        // A red of 0.5 stands for no motion, and a move to the right lies above it.
        EXPECT_NEAR(redAt({5, 0, 0}), 0.5f, 0.01f);
    }
    blur.debugRenderMode = PassThrough;
    EXPECT_EQ(blurredPixelsInRowOf({}), 0);
}

TEST_F(MotionBlurTest, LongerSmearsGetMoreSamples) {
    Transform& mover = addMover();
    MoBlur& blur = addBlur();
    const std::pair<float, int> cases[] = {{16.4f, 0}, {17, 1}, {34, 2}, {60, 3}};
    for (const auto& [samples, pass] : cases) {
        // Radius times hint gives the wanted sample count whatever the radius is: 17 / radius
        // leads to 17 samples and pass 1, while 16.4 stays in pass 0.
        blur.pixelToTapsRatioHint = samples / float(blur.maxBlurRadiusPixels);
        EXPECT_EQ(blur.reconstructionPass(), pass);
        EXPECT_GE(smearOf(mover), 16);
    }
}

}  // namespace
}  // namespace taltrove
