#pragma once

#include "engine/host/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace taltrove {

/// A small picture from a camera 10 m before the origin, which looks along z at a black background.
class EffectTest : public EngineTest {
protected:
    /// Every effect must hold at the first size, and again after a change to the second.
    static inline const IVec2 sizes[] = {{320, 240}, {427, 301}};

    EffectTest() {
        engine.resize(sizes[0]);
        camera.background = Background::Color;
        camera.farPlane = 100;
    }
    ~EffectTest() override { EXPECT_EQ(Log::warningCount(), expectedWarnings) << "a shader did not compile"; }

    template <class Effect>
    Effect& addEffect() {
        return camera.object().add<Effect>();
    }
    /// A flat square that faces the camera. Above 1 it is as bright as a lamp.
    static MeshRenderer& addCard(Vec3 place, Vec2 size, Color color) {
        return MeshRenderer::addTo(SceneObject::create("Card", place), Mesh::quad(size), {Material::unlit(color)});
    }

    /// The colour at which a point of the world shows, or one that many pixels beside it.
    Color colorAt(const Bitmap& picture, Vec3 point, IVec2 beside = {0, 0}) const {
        const IVec2 pixel = IVec2(camera.worldToScreenPoint(point)) + beside;
        return picture.get(pixel.x, pixel.y);
    }
    float redAt(Vec3 point, IVec2 beside = {0, 0}) { return colorAt(engine.screenshot(), point, beside).r; }

    /// How many pixels of the row through that point are neither dark nor fully lit: the width of its blurred edges.
    int blurredPixelsInRowOf(Vec3 point) {
        const Bitmap picture = engine.screenshot();
        const int row = int(camera.worldToScreenPoint(point).y);
        int count = 0;
        for (int x = 0; x < picture.width; ++x) count += picture.at(x, row).r > 25 && picture.at(x, row).r < 245;
        return count;
    }

    /// Whether the picture is the same with and without the effect.
    bool changesNothing(Component& effect) {
        const Bitmap with = engine.screenshot();
        effect.setEnabled(false);
        const Bitmap without = engine.screenshot();
        effect.setEnabled(true);
        return std::ranges::equal(with.pixels, without.pixels, [](Pixel a, Pixel b) {
            return std::abs(a.r - b.r) <= 1 && std::abs(a.g - b.g) <= 1 && std::abs(a.b - b.b) <= 1;
        });
    }

    Camera& camera = SceneObject::create("Camera", {0, 0, -10}).add<Camera>();
    int expectedWarnings = 0;
};

}  // namespace taltrove
