/*
 * Builds small scenes, draws them and checks the colours of single pixels or the counts in
 * Graphics::statistics. The fixture supplies a camera and helpers for boxes and suns, and seenAt
 * projects a point of the world, draws a new picture and reads the pixel there. Since each such
 * look draws again, statistics are read straight after the picture they belong to. Scenes are
 * arranged so that the expected colour or count follows from simple geometry.
 */
#include "engine/host/Log.h"
#include "engine/render/BillboardRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Portrait.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/terrain/Terrain.h"
#include "engine/terrain/Water.h"
#include "support/EngineTest.h"

namespace taltrove {
namespace {

// Tolerance for colours on a scale from 0 to 1; a few tests also use it as the limit for black.
constexpr float slack = 0.03f;

/// A camera 10 m before the origin, looking along z at a black background.
class PictureTest : public EngineTest {
protected:
    // The camera is a member with an initializer of its own, so it already stands in the scene
    // when this body runs.
    PictureTest() {
        engine.resize({320, 240});
        camera.background = Background::Color;
    }
    // Runs after each test of the fixture, so a logged warning of any kind fails the test during
    // which it came up.
    ~PictureTest() override { EXPECT_EQ(Log::warningCount(), 0) << "a shader did not compile"; }

    // Scales a unit box through its transform, so a negative size mirrors it. Returns the
    // renderer, through which callers reach the tint, the material and the object.
    static MeshRenderer& addBox(Vec3 place, MaterialPtr material, Vec3 size = Vec3(1)) {
        SceneObject& object = SceneObject::create("Box", place);
        object.transform().setLocalScale(size);
        return MeshRenderer::addTo(object, Mesh::box(), {std::move(material)});
    }
    static Light& addSun(Vec3 euler) {
        return SceneObject::create("Sun", {}, euler).add<Light>([](Light& light) { light.kind = LightKind::Sun; });
    }
    void lookDownFrom(Vec3 place) { camera.transform().setPose(place, fromEuler(90, 0, 0)); }

    /// The colour at which a point of the world shows now.
    Vec3 seenAt(Vec3 point) {
        // The camera must have its final pose and the point must lie within the picture. Depth is
        // not compared: if something nearer covers the point, its colour is returned.
        const Vec3 pixel = camera.worldToScreenPoint(point);
        return engine.screenshot().get(int(pixel.x), int(pixel.y)).rgb();
    }

    Camera& camera = SceneObject::create("Camera", {0, 0, -10}).add<Camera>();
};

TEST_F(PictureTest, NearThingsHideFarOnesAndGlassTintsThem) {
    addBox({0, 0, 0}, Material::unlit(colors::red), Vec3(4));
    addBox({1, 1, -4}, Material::unlit(colors::green));
    addBox({-1, -1, -4}, Material::unlit(colors::blue.withAlpha(0.5f), {}, Blend::Alpha));
    addBox({1, -1, -4}, Material::unlit(colors::green, {}, Blend::Additive));
    // The negative width turns the winding of the triangles round, and the front must show all the
    // same. The grey tint halves the green.
    addBox({-1, 1, -4}, Material::unlit(colors::green), {-1, 1, 1}).tint = colors::grey;

    EXPECT_TRUE(isNear(seenAt({0, 0, 0}), {1, 0, 0}, slack));
    EXPECT_TRUE(isNear(seenAt({1, 1, -4}), {0, 1, 0}, slack));
    // Half blue over the red box behind it gives 0.5 of each; the additive box below adds its
    // green to the full red, which makes yellow.
    EXPECT_TRUE(isNear(seenAt({-1, -1, -4}), {0.5f, 0, 0.5f}, slack));
    EXPECT_TRUE(isNear(seenAt({1, -1, -4}), {1, 1, 0}, slack));
    EXPECT_TRUE(isNear(seenAt({-1, 1, -4}), {0, 0.5f, 0}, slack));
}

TEST_F(PictureTest, CachedShadowsFollowEveryKindOfChange) {
    lookDownFrom({0, 14, 0});
    // Shines along x and down at 45 degrees, so a block 3 above the ground throws its shadow 3
    // further along x: from x = -3 to x = 0.
    Light& sun = addSun({45, 90, 0});
    addBox({0, -0.5f, 0}, Material::lit(colors::grey), {40, 1, 40});
    SceneObject& block = addBox({-3, 3, 0}, Material::lit(colors::red)).object();
    // The ground at z = 5 stays out of the shadow here and serves as the measure of full sun.
    const float sunlit = seenAt({0, 0, 5}).r;
    const auto isShaded = [&](float x, float z) { return seenAt({x, 0, z}).r < 0.85f * sunlit; };
    EXPECT_TRUE(isShaded(0, 0));

    block.transform().move({0, 0, 2});
    // The old place must be lit again at once, so a shadow left behind in the cached map would
    // fail here.
    EXPECT_FALSE(isShaded(0, 0));
    EXPECT_TRUE(isShaded(0, 2));
    block.transform().move({0, 0, 2});
    EXPECT_FALSE(isShaded(0, 2));

    // Gives the block a second without movement, after which it has to count as resting.
    driver.wait(1);
    EXPECT_TRUE(isShaded(0, 4));
    // A second look at an unchanged scene: the count below belongs to this picture, in which
    // nothing may be drawn into the shadow map.
    EXPECT_TRUE(isShaded(0, 4));
    EXPECT_EQ(Graphics::statistics().shadowTriangles, 0) << "what rests is not drawn again";

    camera.transform().move({6, 0, 0});
    EXPECT_TRUE(isShaded(0, 4));
    camera.transform().move({-7, 0, 3});
    EXPECT_TRUE(isShaded(0, 4)) << "the map scrolls with the camera";
    // Places beside the true shadow at (0, 4), where parts of the map that scrolled wrongly could
    // leave a second one.
    EXPECT_FALSE(isShaded(3, 4) || isShaded(0, 7) || isShaded(-6, 4));
    // Brings the camera back over the origin: 6 - 7 + 1 = 0 along x and 3 - 3 = 0 along z.
    camera.transform().move({1, 0, -3});
    // The sun now shines towards negative z, so the block at (-3, 3, 4) throws its shadow to z = 4
    // - 3 = 1.
    sun.transform().setEuler({45, 180, 0});
    EXPECT_TRUE(isShaded(-3, 1));
    block.destroy();
    driver.frame();
    EXPECT_FALSE(isShaded(-3, 1));
}

TEST_F(PictureTest, AMoverNearTheEyeCastsItsShadowIntoTheFineSquareAlone) {
    lookDownFrom({0, 14, 0});
    addSun({45, 90, 0});
    addBox({0, -0.5f, 0}, Material::lit(colors::grey), {40, 1, 40});
    SceneObject& block = addBox({-3, 3, 0}, Material::lit(colors::red)).object();
    const float sunlit = seenAt({0, 0, 5}).r;
    driver.wait(1);
    block.transform().move({0, 0, 2});
    EXPECT_LT(seenAt({0, 0, 2}).r, 0.85f * sunlit);
    engine.screenshot();  // after the ground about its old place has been drawn again
    // The sun meets the top and one side of the block, two triangles each. A second shadow map, or
    // the resting ground drawn again, would raise the count above 4.
    EXPECT_EQ(Graphics::statistics().shadowTriangles, 4) << "the two faces that the sun sees, once";
}

TEST_F(PictureTest, ShadersLeaveShadowsOutOnlyWhereNoneWouldShow) {
    lookDownFrom({0, 14, 0});
    Light& sun = addSun({60, 30, 0});
    addBox({0, -0.5f, 0}, Material::lit(colors::grey, Texture::white()), {40, 1, 40});
    addBox({-3, 3, 0}, Material::lit(colors::red)).material()->gloss = 0.8f;
    // Shadows of strength 0 are invisible but still computed, which gives the picture that the
    // shaders without shadows must match.
    sun.shadowStrength = 0;
    const Bitmap withWeakShadows = engine.screenshot();
    EXPECT_EQ(Graphics::statistics().unshadowedDraws, 0) << "the strength may grow again";
    sun.castsShadows = false;
    // Compared pixel for pixel, without tolerance. The textured ground and the glossy box bring
    // different kinds of material into the comparison.
    EXPECT_EQ(engine.screenshot().pixels, withWeakShadows.pixels);
    EXPECT_EQ(Graphics::statistics().unshadowedDraws, Graphics::statistics().draws);
    // Without this the equality above would also hold for 0 and 0.
    EXPECT_GE(Graphics::statistics().draws, 2) << "the ground and the box";
}

TEST_F(PictureTest, LampsLightOnlyWhatTheyReach) {
    lookDownFrom({0, 14, 0});
    // With no ambient light and no sun, what brightness there is comes from the lamps.
    Environment::current().ambient.intensity = 0;
    // Nine slabs, each 2 wide, form one floor from x = -9 to 9, with a lamp of short range over
    // the middle of each.
    for (int x = -8; x <= 8; x += 2) {
        addBox({x, -0.5f, 0}, Material::lit(colors::white), {2, 1, 12});
        Light& lamp = SceneObject::create("Lamp", {x, 0.5f, 0}).add<Light>();
        lamp.range = 1.5f;
    }
    Light& spot = SceneObject::create("Spot", {0, 2, 4}, {90, 0, 0}).add<Light>();
    spot.kind = LightKind::Spot;

    for (const float x : {-8, 0, 8}) EXPECT_GT(seenAt({x, 0, 0}).r, 0.5f);
    // The nearest lamp is about 4 away, beyond its range of 1.5, so this light comes from the
    // spot.
    EXPECT_GT(seenAt({0, 0, 4}).r, 0.5f);
    // Seen from the spot, this point lies 2 aside and 2 down, 45 degrees off its axis, and must be
    // outside the cone.
    EXPECT_LT(seenAt({2, 0, 4}).r, slack);
}

TEST_F(PictureTest, BoxMappingKeepsItsSizeOnAScaledBlock) {
    Bitmap stripes(1, 2, colors::red);
    stripes.set(0, 1, colors::blue);
    // Smoothing is off so that red and blue do not blend where the samples are taken.
    const MaterialPtr material = Material::unlit(colors::white, Texture::from(stripes, {.isSmooth = false}));
    material->mapping = Mapping::Box;
    // The front face lies at z = 0.5 - 0.5 = 0, the plane that is sampled, and reaches from y = -3
    // to 3.
    addBox({0, 0, 0.5f}, material, {2, 6, 1});
    // The stripes must repeat with each unit of height: red at 0.25 and blue at 0.75 above a whole
    // number. Stretched over the scaled box, one pair would cover all 6 units.
    for (const float course : {-3, -1, 2}) {
        EXPECT_TRUE(isNear(seenAt({0, course + 0.25f, 0}), {1, 0, 0}, slack));
        EXPECT_TRUE(isNear(seenAt({0, course + 0.75f, 0}), {0, 0, 1}, slack));
    }
}

TEST_F(PictureTest, LikeThingsShareADrawAndUnseenOnesAreLeftOut) {
    const MeshRenderer& first = addBox({0, 0, 0}, Material::lit(colors::white));
    // The copies stand in a row behind the first box, which makes 50 with it.
    for (int i = 1; i < 50; ++i) first.object().copy({0, 0, i}, noRotation);
    // This copy stands behind the camera, the next one lies too far off, and the third is on a
    // layer that the camera's mask leaves out. None of them may add to the counts.
    const SceneObject& behind = first.object().copy({0, 0, -20}, noRotation);
    first.object().copy({0, 0, 2000}, noRotation);
    first.object().copy().setLayer(5);
    camera.cullingMask = maskOf(0);

    engine.screenshot();
    EXPECT_EQ(Graphics::statistics().draws, 1);
    // Looking straight along the row, the camera faces one side of each box, and a side has 2
    // triangles.
    EXPECT_EQ(Graphics::statistics().triangles, 50 * 2) << "only their fronts";
    EXPECT_TRUE(first.isVisible());
    EXPECT_FALSE(behind.get<Renderer>()->isVisible());
}

TEST_F(PictureTest, FarMeshesAreCoarserButStillThere) {
    SceneObject& ball = SceneObject::create("Ball", {0, 0, 30});
    const MeshRenderer& renderer = MeshRenderer::addTo(ball, Mesh::sphere(1, 48), {Material::unlit(colors::red)});
    EXPECT_TRUE(isNear(seenAt({0.6f, 0, 30}), {1, 0, 0}, slack));
    // Leaving out the far side of the ball would save only about half, so less than an eighth
    // needs a coarser mesh.
    EXPECT_LT(Graphics::statistics().triangles, renderer.mesh()->triangleCount() / 8);
}

TEST_F(PictureTest, TexturesArePaintedOnlyForDrawing) {
    int paintings = 0;
    addBox({0, 0, 0}, Material::unlit(colors::white, Texture::painted([&] {
                                          ++paintings;
                                          return Bitmap(2, 2, colors::green);
                                      })));
    // Frames pass here without a picture being asked for, and the painting function must not run.
    driver.wait(0.1f);
    EXPECT_EQ(paintings, 0);
    engine.screenshot();
    EXPECT_TRUE(isNear(seenAt({0, 0, 0}), {0, 1, 0}, slack));
    // Two pictures have been drawn by now, so the painted texture was kept after the first.
    EXPECT_EQ(paintings, 1);

    // Lets go of what was made for drawing; the next picture has to make it again from the
    // material.
    Graphics::release();
    EXPECT_TRUE(isNear(seenAt({0, 0, 0}), {0, 1, 0}, slack));
}

TEST_F(PictureTest, SkinFollowsItsBones) {
    SceneObject& body = SceneObject::create("Body");
    Transform& bone = body.addChild("Bone", {0, 1, 0}).transform();
    auto& skin = body.add<SkinnedMeshRenderer>();
    skin.setMesh(Mesh::box());
    // One weight entry per vertex, left at its default, with which the whole box follows the first
    // bone.
    skin.mesh()->boneWeights.resize(skin.mesh()->positions.size());
    skin.materials = {Material::unlit(colors::red)};
    skin.bones = {bone};
    // Records how the skin lies relative to the bones at this moment, so it comes after the bones
    // are set and before they move.
    skin.bindPresentPose();

    bone.move({3, 0, 0});
    EXPECT_TRUE(isNear(seenAt({3, 0, 0}), {1, 0, 0}, slack));
    EXPECT_TRUE(isNear(seenAt({0, 0, 0}), {0, 0, 0}, slack));
    // The skin moves by what the bone moved, 3 along x. The bone's own height of 1 is part of the
    // bound pose and must not show up in the result.
    EXPECT_TRUE(isNear(skin.bake()->bounds().center(), {3, 0, 0}));
}

TEST_F(PictureTest, SkinHandsOverOnlyTheTrianglesThatReachIntoThePicture) {
    // A bar far wider than the picture: the faces at its ends lie wholly beyond its sides, the long ones cross it.
    SceneObject& body = SceneObject::create("Body");
    Transform& bone = body.addChild("Bone").transform();
    auto& skin = body.add<SkinnedMeshRenderer>();
    skin.setMesh(Mesh::box({200, 1, 1}));
    skin.mesh()->boneWeights.resize(skin.mesh()->positions.size());
    skin.materials = {Material::unlit(colors::red)};
    skin.bones = {bone};
    skin.bindPresentPose();

    // All corners of the long faces lie outside the picture at x = -100 and 100, so leaving
    // triangles out by their corners alone would make holes here.
    for (const float x : {-3.f, 0.f, 3.f}) EXPECT_TRUE(isNear(seenAt({x, 0, 0}), {1, 0, 0}, slack)) << x;
    // 12 - 4 = 8: the four long faces with two triangles each, the one turned away from the camera
    // included.
    EXPECT_EQ(Graphics::statistics().triangles, skin.mesh()->triangleCount() - 4) << "all but the two ends";
}

TEST_F(PictureTest, ATrailFollowsItsObjectAndEnds) {
    auto& trail = SceneObject::create("Bullet", {-3, 0, 0}).add<TrailRenderer>();
    trail.materials = {Material::unlit(colors::red, {}, Blend::Alpha)};
    trail.startWidth = trail.endWidth = 0.5f;
    // Jumps before the first frame, so the trail has to reach back to where the object was made
    // and pass through the origin.
    trail.transform().setPosition({3, 0, 0});
    driver.frame();
    EXPECT_TRUE(isNear(seenAt({0, 0, 0}), {1, 0, 0}, slack));
    driver.wait(trail.duration + 0.1f);
    EXPECT_TRUE(isNear(seenAt({0, 0, 0}), {0, 0, 0}, slack));
}

TEST_F(PictureTest, ABackdropShowsOnlyBehindTheWorldAlsoInCaptures) {
    Camera& sky = SceneObject::create("Sky camera", {100, 0, 0}).add<Camera>();
    // Sees layer 5 alone, and its low depth puts it before the main camera, which keeps the
    // picture already there instead of clearing it.
    sky.settings() = {.background = Background::Color, .cullingMask = maskOf(5), .depth = -10, .isBackdrop = true};
    addBox({100, 0, 2}, Material::unlit(colors::blue), {9, 9, 1}).object().setLayer(5);
    camera.background = Background::Keep;
    addBox({0, 0, 0}, Material::unlit(colors::red));

    EXPECT_TRUE(isNear(seenAt({0, 0, 0}), {1, 0, 0}, slack));
    EXPECT_TRUE(isNear(seenAt({3, 0, 0}), {0, 0, 1}, slack));
    // The capture has another size and shape than the window, 3 to 2 instead of 4 to 3, so the
    // backdrop must be drawn anew for it and reach the far corner.
    const Bitmap large = camera.capture({900, 600});
    EXPECT_TRUE(isNear(large.get(450, 300).rgb(), {1, 0, 0}, slack));
    EXPECT_TRUE(isNear(large.get(899, 599).rgb(), {0, 0, 1}, slack));
}

/// Keeps a small copy of the picture in a mip level, and hands on a plain colour.
struct Overpaint : ImageEffect {
    Color color;
    RenderTargetPtr seen;

    void apply(const RenderTargetPtr& source, const RenderTargetPtr& destination) override {
        // A new target for each run, so that seen holds what this effect was given last. Level 2
        // of 64 pixels is 16 wide, and tests read its middle at (8, 8).
        seen = RenderTarget::create({.size = {64, 64}, .pixels = PixelFormat::HalfFloats, .hasMips = true});
        Graphics::blit(source, seen, *Material::withShader("engine/render/shaders/Copy.glsl"), 0, 2);
        Graphics::clear(destination, color);
    }
};

TEST_F(PictureTest, EffectsRunInOrder) {
    addBox({0, 0, 0}, Material::unlit(colors::red), Vec3(4));
    // Effects run in the order in which they were added: the first receives the red scene and
    // hands on green, the second receives that green and hands on blue.
    auto& first = camera.object().add<Overpaint>([](Overpaint& effect) { effect.color = colors::green; });
    auto& second = camera.object().add<Overpaint>([](Overpaint& effect) { effect.color = colors::blue; });

    EXPECT_TRUE(isNear(seenAt({0, 0, 0}), {0, 0, 1}, slack));
    EXPECT_TRUE(isNear(first.seen->read(2).get(8, 8).rgb(), {1, 0, 0}, slack));
    EXPECT_TRUE(isNear(second.seen->read(2).get(8, 8).rgb(), {0, 1, 0}, slack));
    second.setEnabled(false);
    EXPECT_TRUE(isNear(seenAt({0, 0, 0}), {0, 1, 0}, slack));
}

TEST_F(PictureTest, AMirrorCameraDrawsInsideAnotherAndClipsAtItsPlane) {
    Camera& mirror = SceneObject::create("Mirror").add<Camera>();
    // Switched off, the mirror does not draw by itself; it draws when the wall's hook calls
    // render().
    mirror.setEnabled(false);
    mirror.background = Background::Color;
    mirror.target = RenderTarget::create({.size = {64, 64}, .hasDepth = true});
    mirror.customView = camera.viewMatrix() * composeMatrix({}, noRotation, {1, -1, 1});
    mirror.customProjection = mirror.obliqueProjection({0, -1, 0, -1});  // keeps what is above y = 1
    MeshRenderer& wall =
        MeshRenderer::addTo(SceneObject::create("Wall"), Mesh::quad({8, 8}), {Material::unlit(colors::red)});
    wall.beforeDrawn = [&](Camera& looker) {
        // The mirror draws the wall as well. Without this check its own drawing would call
        // render() again, without end.
        if (&looker == &camera) mirror.render();
    };

    EXPECT_TRUE(isNear(seenAt({0, 0, 0}), {1, 0, 0}, slack));
    // Rows 18 and 46 lie 14 to either side of the middle row 32. The flipped view shows the upper
    // part of the wall in the first, and clipping leaves the second at the background.
    EXPECT_TRUE(isNear(mirror.target->read().get(32, 18).rgb(), {1, 0, 0}, slack));
    EXPECT_TRUE(isNear(mirror.target->read().get(32, 46).rgb(), {0, 0, 0}, slack));
}

TEST_F(PictureTest, MetalMirrorsWhatAProbeSaw) {
    Environment::current().ambient.intensity = 0;
    const MaterialPtr chrome = Material::lit(colors::white);
    // Fully glossy metal, with no light in the scene, so the colour seen is what it mirrors.
    chrome->gloss = chrome->metal = 1;
    addBox({0, 0, 0}, chrome, Vec3(4));
    // Both coloured walls stand behind the camera and can reach the picture only by reflection.
    addBox({10, 0, -20}, Material::unlit(colors::green), {20, 20, 1});
    addBox({-10, 0, -20}, Material::unlit(colors::red), {20, 20, 1});
    SceneObject::create("Probe").add<ReflectionProbe>();
    // The line of sight to x = 1.5 is thrown back towards positive x, where the green wall is; on
    // the other side it meets the red one.
    EXPECT_TRUE(isNear(seenAt({1.5f, 0, -2}), {0, 0.9f, 0}, 0.1f));
    EXPECT_TRUE(isNear(seenAt({-1.5f, 0, -2}), {0.9f, 0, 0}, 0.1f));
}

TEST_F(PictureTest, APortraitFramesItsSubjectAloneOnAClearGround) {
    // This box surrounds the subject, so any green in the icon would mean that more than the
    // subject was drawn.
    addBox({50, 0, 0}, Material::unlit(colors::green), Vec3(30));
    SceneObject& subject = addBox({50, 0, 0}, Material::unlit(colors::red), Vec3(0.1f)).object();
    // The subject is inactive and must still be portrayed.
    subject.setActive(false);
    // No picture has been asked for yet in this test, so the graphics are started by hand before
    // the portrait.
    engine.startGraphics();
    const Bitmap icon = Portrait{.size = {32, 32}, .yaw = 0, .pitch = 0, .margin = 0.25f}.take(subject);
    // A margin of 0.25 takes 8 of the 32 pixels on each side, so the subject covers 8 to 24: (9,
    // 22) is just inside a corner, and column 6 is clear.
    EXPECT_EQ(icon.at(9, 22), Pixel::from(colors::red));
    EXPECT_EQ(icon.at(6, 16).a, 0);
    EXPECT_EQ(Bitmap::decode(icon.encodePng())->pixels, icon.pixels);
}

TEST_F(PictureTest, HillyTerrainHasNoCracksAndShowsItsLayersAndWater) {
    const auto land = std::make_shared<TerrainData>(Vec3(400, 40, 400), 129, 8);
    Grid<float> heights(129);
    for (int z = 0; z < 129; ++z)
        for (int x = 0; x < 129; ++x)
            heights(z, x) = 0.2f + 0.2f * std::sin(float(x) * 0.3f) * std::sin(float(z) * 0.2f);
    land->setHeights(heights);
    land->layers = {{Texture::from(Bitmap(4, 4, colors::green))}, {Texture::from(Bitmap(4, 4, colors::red))}};
    land->grassKinds = {{}};
    SceneObject::create("Land", {-200, 0, -200}).add<Terrain>().data = land;
    // A colour that the land does not have: looking down from 40, ground should fill the picture,
    // so a blue pixel is a crack.
    camera.backgroundColor = colors::blue;
    camera.transform().setPose({0, 40, 0}, fromEuler(55, 20, 0));
    EXPECT_EQ(std::ranges::count(engine.screenshot().pixels, Pixel::from(colors::blue)), 0);
    EXPECT_GT(seenAt({10, 8, 30}).g, 0.3f);

    // Gives the second layer, red, the full weight everywhere.
    land->setWeights(Grid<Vec4>(8, {0, 1, 0, 0}));
    driver.frame();
    EXPECT_GT(seenAt({10, 8, 30}).r, 0.3f);

    // Water at height 30 lies above the highest ground at 16 and below the camera at 40, so it
    // covers the point.
    MeshRenderer::addTo(SceneObject::create("Lake", {-200, 0, -200}), Water::surface(*land, 30), {Water::material()});
    EXPECT_GT(seenAt({10, 8, 30}).b, 0.15f);
}

}  // namespace
}  // namespace taltrove
