#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace taltrove {
namespace {

/// A lit, painted ball that outlives the scenes, as a resource does, and scenes with and without it.
class HeldAssetsTest : public EngineTest {
protected:
    HeldAssetsTest() { engine.resize({160, 120}); }

    /// Opens a scene with a camera 10 m before the origin and a sun, and the ball there if asked. Returns its first
    /// frame.
    Bitmap show(bool withBall) {
        openScene([this, withBall] {
            SceneObject::create("Camera", {0, 0, -10}).add<Camera>().background = Background::Color;
            SceneObject::create("Sun", {}, {30, 20, 0}).add<Light>([](Light& light) { light.kind = LightKind::Sun; });
            if (withBall) MeshRenderer::addTo(SceneObject::create("Ball", {0, 0, 0}), ball, {material});
        });
        return engine.screenshot();
    }

    int paintings = 0;
    const MeshPtr ball = Mesh::sphere(3, 48);
    const MaterialPtr material = Material::lit(colors::white, Texture::painted([this] {
                                                   ++paintings;
                                                   return Bitmap(2, 2, colors::green);
                                               }));
};

TEST_F(HeldAssetsTest, AScenesMeshesAndTexturesAreFreedSomeScenesAfterItAndMadeAgainAsBefore) {
    show(false);
    const HeldAssets without = Graphics::held();
    const Bitmap first = show(true);
    const HeldAssets with = Graphics::held();
    EXPECT_GT(first.get(80, 60).g, 0.3f);
    EXPECT_GT(with.meshes, without.meshes);
    EXPECT_GT(with.textures, without.textures);
    EXPECT_GT(with.programs, without.programs);

    for (int scene = 1; scene <= 3; ++scene) {
        show(false);
        EXPECT_EQ(Graphics::held(), with) << "still kept " << scene << " scenes later, as between two levels";
    }
    show(false);
    EXPECT_EQ(Graphics::held(), without);

    EXPECT_EQ(show(true).pixels, first.pixels);
    EXPECT_EQ(Graphics::held(), with);
    EXPECT_EQ(paintings, 2);
}

}  // namespace
}  // namespace taltrove
