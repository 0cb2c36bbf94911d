#include "engine/render/pipeline/Rehearsal.h"

#include <atomic>
#include <thread>
#include <unordered_set>

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/pipeline/MeshForms.h"
#include "engine/render/pipeline/Pass.h"
#include "engine/render/pipeline/Stage.h"

namespace taltrove {
namespace {

/// One material for each shader that effects are commonly drawn with.
const std::vector<Material>& effectMaterials() {
    static const std::vector<Material> materials = [] {
        const TexturePtr sprite = Texture::from(Bitmap(4, 4), Sampling::clamped());
        return std::vector<Material>{{},
                                     {.gloss = 1},
                                     {.blend = Blend::Alpha, .isLit = false},
                                     {.texture = sprite, .blend = Blend::Alpha, .isLit = false},
                                     {.texture = sprite, .blend = Blend::Alpha}};
    }();
    return materials;
}

bool hasLamps() {
    return std::ranges::any_of(Light::all(), [](const Light* light) { return light->kind != LightKind::Sun; });
}

void simplifyAll(const std::vector<MeshForms*>& meshes) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> threads(std::min<std::size_t>(std::thread::hardware_concurrency(), meshes.size()));
    for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
            for (std::size_t i; (i = next++) < meshes.size();) meshes[i]->simplify();
        });
    }
}

/// A driver compiles when something is first drawn, even if it covers no pixel.
void drawNothingWith(const std::vector<const Material*>& materials, bool withLamps) {
    const Viewer viewer(Mat4(1), Mat4(1), IVec2(1), layers::all);
    Lighting lighting = Lighting::ofScene(viewer);
    lighting.lamps = {{.range = 1}};
    DrawList list(viewer, lighting);
    gl::Geometry& speck = list.scratchGeometry();
    speck.addCard(Vec3(0), Vec3(0), Vec3(0), {});
    for (const Material* material : materials)
        for (LampSet lamps = 0; lamps <= withLamps; ++lamps)
            list.add({.geometry = &speck, .run = speck.whole(), .material = material, .lamps = lamps},
                     {Mat4(1), Bounds::around(Vec3(0), Vec3(1))});
    const gl::Framebuffer screen;
    const DrawStatistics before = Pass::statistics;
    Pass{.framebuffer = screen, .size = screen.size(), .background = Background::Keep}.draw(list);
    Pass::statistics = before;
}

}  // namespace

void rehearseScene() {
    std::vector<const Material*> materials;
    std::vector<MeshForms*> meshes;
    std::unordered_set<const void*> met{nullptr};
    for (Renderer* renderer : Stage::current().renderers()) {
        for (const MaterialPtr& material : renderer->materials)
            if (met.insert(material.get()).second) materials.push_back(material.get());
        if (auto* hiding = dynamic_cast<HasHiddenMaterials*>(renderer))
            std::ranges::copy(hiding->hiddenMaterials(), std::back_inserter(materials));
        if (const auto* shown = dynamic_cast<const MeshRenderer*>(renderer);
            shown && met.insert(shown->mesh().get()).second)
            meshes.push_back(&MeshForms::of(*shown->mesh()));
    }
    simplifyAll(meshes);
    const bool hasAction = Environment::current().expectsAction;
    if (hasAction)
        for (const Material& material : effectMaterials()) materials.push_back(&material);
    drawNothingWith(materials, hasAction || hasLamps());
}

}  // namespace taltrove
