/*
 * Gathers the kinds of draw and the meshes that a scene will need, and gets them ready before
 * play. The constructor walks the stage and notes keys and mesh forms; `prepare` requests
 * compilation, paints textures and coarsens meshes; `perform` waits for the compilers and draws
 * everything once without covering a pixel. They must run in that order. The keys hold plain
 * pointers to materials, which must therefore stay alive until `perform` is done.
 */
#include "engine/render/pipeline/Rehearsal.h"

#include <unordered_set>

#include "engine/host/Parallel.h"
#include "engine/render/HasHiddenMaterials.h"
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
    // Static because the draw keys point into this list.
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

/// A driver compiles when something is first drawn, even if it covers no pixel.
void addUnseen(DrawList& list, const std::vector<DrawKey>& draws) {
    // The card has no size, so it is drawn without covering a pixel. The keys are copied by the
    // loop, so the caller's own do not point to this list's scratch geometry.
    gl::Geometry& nothing = list.scratchGeometry();
    nothing.addCard(Vec3(0), Vec3(0), Vec3(0), {});
    for (DrawKey key : draws) {
        key.geometry = &nothing;
        key.run = nothing.whole();
        list.add(key, {Mat4(1), Bounds::around(Vec3(0), Vec3(1))});
    }
}

}  // namespace

Rehearsal::Rehearsal() {
    const LayerMask backdropLayers = layersOfBackdrops();
    // A scene that expects action is prepared for lamps even if it has none yet.
    const bool hasAction = Environment::current().expectsAction, mayHaveLamps = hasAction || hasLamps();
    // Holds materials and meshes alike. With null in it from the start, empty material slots and
    // renderers without a mesh fail the same test as repeats.
    std::unordered_set<const void*> met{nullptr};
    for (Renderer* renderer : Stage::current().renderers()) {
        const bool isBackdrop = (maskOf(renderer->object().layer()) & backdropLayers) != 0;
        for (const MaterialPtr& material : renderer->materials) {
            if (!met.insert(material.get()).second) continue;
            if (isBackdrop)
                backdropDraws.push_back(
                    {.material = material.get(), .isUnshadowed = material->isLit && Lighting::sceneIsWithoutShadows()});
            else
                cast(*material, mayHaveLamps);
        }
        // These skip the test of `met`, so one may be noted twice. That costs a second draw but no
        // second compilation, as the precompiler refuses repeats.
        if (auto* hiding = dynamic_cast<HasHiddenMaterials*>(renderer))
            for (const Material* material : hiding->hiddenMaterials()) cast(*material, mayHaveLamps);
        if (const auto* shown = dynamic_cast<const MeshRenderer*>(renderer);
            shown && met.insert(shown->mesh().get()).second)
            meshes.push_back(&MeshForms::of(*shown->mesh()));
    }
    if (hasAction)
        for (const Material& material : materialsOfAction()) cast(material, true);
    // A shader of its own often goes with a texture that takes long, which is best made while others compile.
    std::ranges::stable_partition(sceneDraws, [](const DrawKey& key) { return !key.material->shader; });
}

// A lit material that suits specks gives three keys where there may be lamps: plain, with a lamp,
// and as a speck. An unlit one gets no key for lamps.
void Rehearsal::cast(const Material& material, bool mayHaveLamps) {
    const bool isUnshadowed = material.isLit && Lighting::sceneIsWithoutShadows();
    sceneDraws.push_back({.material = &material, .isUnshadowed = isUnshadowed});
    if (mayHaveLamps && material.isLit)
        sceneDraws.push_back({.material = &material, .lamps = 1, .isUnshadowed = isUnshadowed});
    if (DrawList::suitsSpecks(material))
        sceneDraws.push_back({.material = &material, .isSpeck = true, .isUnshadowed = isUnshadowed});
}

void Rehearsal::prepare() {
    const auto request = [&](const DrawKey& key, Role role) {
        // With `|=` the request is made whatever the flag holds; a short-circuiting `||` would
        // stop after the first success.
        needsCompiling |= Precompiler::request(DrawSample::of(key, role));
    };
    for (const DrawKey& key : backdropDraws) request(key, Role::Backdrop);
    for (const DrawKey& key : sceneDraws) {
        // Textures are painted between requests, so other threads already compile for the earlier
        // keys meanwhile.
        prepareTextures(*key.material);
        request(key, Role::Scene);
        if (const Material* caster = DrawList::shadowMaterial(*key.material))
            request({.material = caster}, Role::Shadow);
    }
    // `met` let each mesh in once, so no two threads work on the same forms.
    inParallel(int(meshes.size()), [&](int i) { meshes[i]->simplify(); });
}

void Rehearsal::perform() const {
    // Without this wait, the draws below could find code missing from the cache and compile it
    // here after all.
    if (needsCompiling) Precompiler::waitUntilDone();
    const Viewer viewer(Mat4(1), Mat4(1), IVec2(1), layers::all);
    Lighting lighting = Lighting::ofScene(viewer);
    // The keys with `lamps = 1` need a lamp to refer to, even if the scene has none.
    lighting.lamps = {{.range = 1}};
    DrawList scene(viewer, lighting), backdrop(viewer, lighting);
    addUnseen(scene, sceneDraws);
    addUnseen(backdrop, backdropDraws);

    const gl::Framebuffer screen;
    const DrawStatistics before = Pass::statistics;
    // `Background::Keep` leaves the colours uncleared, though depth is cleared. The backdrop goes
    // in separately, so that its materials are drawn by the path that play uses.
    Pass{.framebuffer = screen, .size = screen.size(), .background = Background::Keep}.draw(scene, &backdrop);
    // The rehearsal's draws must not count in the statistics.
    Pass::statistics = before;
}

}  // namespace taltrove
