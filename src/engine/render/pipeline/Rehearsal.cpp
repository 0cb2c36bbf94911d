#include "engine/render/pipeline/Rehearsal.h"

#include <unordered_set>

#include "engine/host/Parallel.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/pipeline/Batches.h"
#include "engine/render/pipeline/MeshForms.h"
#include "engine/render/pipeline/Pass.h"
#include "engine/render/pipeline/Precompiler.h"
#include "engine/render/pipeline/Stage.h"

namespace taltrove {
namespace {

/// One material for each shader that effects and what is taken in hand are commonly drawn with.
const std::vector<Material>& materialsOfAction() {
    static const std::vector<Material> materials = [] {
        const TexturePtr sprite = Texture::from(Bitmap(4, 4), Sampling::clamped());
        return std::vector<Material>{{},
                                     {.gloss = 1},
                                     {.texture = Texture::white()},
                                     {.texture = Texture::white(), .gloss = 1},
                                     {.blend = Blend::Alpha, .isLit = false},
                                     {.texture = Texture::white(), .blend = Blend::Alpha, .isLit = false},
                                     {.texture = sprite, .blend = Blend::Alpha, .isLit = false},
                                     {.texture = sprite, .blend = Blend::Alpha}};
    }();
    return materials;
}

bool hasLamps() {
    return std::ranges::any_of(Light::all(), [](const Light* light) { return light->kind != LightKind::Sun; });
}

LayerMask layersOfBackdrops() {
    LayerMask layers = 0;
    for (const Camera* camera : Camera::all())
        if (camera->isBackdrop) layers |= camera->cullingMask;
    return layers;
}

}  // namespace

Rehearsal::Rehearsal() {
    const LayerMask backdropLayers = layersOfBackdrops();
    std::unordered_set<const void*> met{nullptr};
    for (Renderer* renderer : Stage::current().renderers()) {
        auto& cast = (maskOf(renderer->object().layer()) & backdropLayers) != 0 ? backdropMaterials : materials;
        for (const MaterialPtr& material : renderer->materials)
            if (met.insert(material.get()).second) cast.push_back(material.get());
        if (auto* hiding = dynamic_cast<HasHiddenMaterials*>(renderer))
            std::ranges::copy(hiding->hiddenMaterials(), std::back_inserter(materials));
        if (const auto* shown = dynamic_cast<const MeshRenderer*>(renderer);
            shown && met.insert(shown->mesh().get()).second)
            meshes.push_back(&MeshForms::of(*shown->mesh()));
    }
    const bool hasAction = Environment::current().expectsAction;
    if (hasAction)
        for (const Material& material : materialsOfAction()) materials.push_back(&material);
    lampSets = hasAction || hasLamps() ? 2 : 1;
    // A shader of its own often goes with a texture that takes long, which is best made while others compile.
    std::ranges::stable_partition(materials, [](const Material* material) { return !material->shader; });
}

void Rehearsal::prepare() const {
    for (const Material* material : backdropMaterials)
        Precompiler::request(DrawSample::of({.material = material}, Role::Backdrop));
    for (const Material* material : materials) {
        prepareTextures(*material);
        for (LampSet lamps = 0; lamps < lampSets; ++lamps)
            Precompiler::request(DrawSample::of({.material = material, .lamps = lamps}, Role::Scene));
        if (const Material* caster = DrawList::shadowMaterial(*material))
            Precompiler::request(DrawSample::of({.material = caster}, Role::Shadow));
    }
    inParallel(int(meshes.size()), [&](int i) { meshes[i]->simplify(); });
}

void Rehearsal::perform() const {
    Precompiler::waitUntilDone();
    const Viewer viewer(Mat4(1), Mat4(1), IVec2(1), layers::all);
    Lighting lighting = Lighting::ofScene(viewer);
    lighting.lamps = {{.range = 1}};
    DrawList scene(viewer, lighting), backdrop(viewer, lighting);
    addSpecks(scene, materials);
    addSpecks(backdrop, backdropMaterials);

    const gl::Framebuffer screen;
    const DrawStatistics before = Pass::statistics;
    Pass{.framebuffer = screen, .size = screen.size(), .background = Background::Keep}.draw(scene, &backdrop);
    Pass::statistics = before;
}

void Rehearsal::addSpecks(DrawList& list, const std::vector<const Material*>& cast) const {
    gl::Geometry& speck = list.scratchGeometry();
    speck.addCard(Vec3(0), Vec3(0), Vec3(0), {});
    for (const Material* material : cast)
        for (LampSet lamps = 0; lamps < lampSets; ++lamps)
            list.add({.geometry = &speck, .run = speck.whole(), .material = material, .lamps = lamps},
                     {Mat4(1), Bounds::around(Vec3(0), Vec3(1))});
}

}  // namespace taltrove
