/*
 * Takes a camera from its scene to its output. `prepareScene` brings the shared parts up to date:
 * the stage first, then shadows and probes, with a clear-out of unused resources when the scene
 * has changed. `draw` then renders straight to the output, or, if effects are running, into a
 * borrowed target that passes through them one by one. Callbacks may change the scene along the
 * way, so what is seen and from where is worked out after they have run.
 */
#include "engine/render/pipeline/CameraPass.h"

#include "engine/host/Heap.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/TextureStore.h"
#include "engine/render/pipeline/MeshForms.h"
#include "engine/render/pipeline/Rehearsal.h"
#include "engine/render/pipeline/Shadows.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/Scenes.h"

namespace taltrove {
namespace {

/// Of what can be made again, that which the last few scenes did not use.
void forgetUnused() {
    // Scene changes may be announced while there is no device to free anything from.
    if (!Graphics::isAvailable()) return;
    gl::TextureStore::forgetUnused();
    MeshForms::forgetUnused();
    gl::Variants::forgetUnused();
    returnFreeMemory();
}

}  // namespace

void CameraPass::prepareScene(const Camera& leader) {
    static int preparedScene = -1;
    // Also as the old scene goes, so that the next one is built in the room of what is freed.
    static const bool forgetsBetweenScenes = (Scenes::onEveryChange(forgetUnused), true);
    // Swaps in the present count and compares the old one, so this holds once for each scene, the
    // first included.
    const bool isNewScene = std::exchange(preparedScene, Scenes::loadCount()) != Scenes::loadCount();
    Stage::current().update();
    // Shadows kept from another scene, or from before the leader stopped drawing them, must not be
    // reused.
    if (isNewScene || !leader.drawsShadows) Shadows::current().forget();
    if (isNewScene && forgetsBetweenScenes) {
        Rehearsal rehearsal;
        rehearsal.prepare();
        forgetUnused();
        rehearsal.perform();
    }
    if (leader.drawsShadows) Shadows::current().update(leader.transform().position(), leader.cullingMask);
    for (ReflectionProbe* probe : ReflectionProbe::all()) probe->update();
}

// Takes the last camera in the list that has a lower depth and draws to no target of its own. If
// that one is not a backdrop the answer is null, even when an earlier one is.
Camera* CameraPass::backdropOf(const Camera& camera) {
    if (camera.background != Background::Keep) return nullptr;
    Camera* before = nullptr;
    for (Camera* other : Camera::all())
        if (other->depth < camera.depth && !other->target) before = other;
    return before && before->isBackdrop ? before : nullptr;
}

// Looks with the other camera's eyes but in this camera's shape and size, so that a backdrop fits
// the picture it stands behind.
Viewer CameraPass::viewerOf(const Camera& looker) const {
    return {looker.viewMatrix(), looker.customProjection.value_or(looker.projection(camera.aspect())),
            camera.pixelRect().size(), looker.cullingMask};
}

void CameraPass::draw() {
    std::vector<ImageEffect*> effects = camera.object().getAll<ImageEffect>();
    const auto isOff = [](const ImageEffect* effect) { return !effect->isRunning(); };
    for (ImageEffect* effect : effects)
        if (!isOff(effect)) Hooks::guarded(typeid(*effect), [&] { effect->prepare(camera); });
    // Sorted out again after `prepare`, in which an effect may have switched itself off.
    std::erase_if(effects, isOff);

    const RenderTargetPtr target = camera.target;  // kept alive, whatever a callback does
    const Rect area = camera.pixelRect();
    const Pass output{.framebuffer = {target.get()}, .corner = area.min(), .size = area.size()};
    effects.empty() ? drawScene(output) : drawThrough(effects, output);
}

std::vector<Seat*> CameraPass::seenAfterNotice() {
    Stage& stage = Stage::current();
    if (!camera.isRunning()) stage.refreshMovers();  // it may draw at any time of the frame
    std::vector<Seat*> seen = stage.seenBy(viewerOf(camera));
    // Gathered before the first callback runs, since callbacks may change the stage and leave the
    // seats in `seen` out of date.
    std::vector<Handle<Renderer>> waiting;
    for (const Seat* seat : seen)
        if (seat->renderer->beforeDrawn) waiting.emplace_back(seat->renderer);
    for (const Handle<Renderer>& renderer : waiting)
        Hooks::guarded(typeid(Renderer), [&] { renderer->beforeDrawn(camera); });
    // Looks again after callbacks, which may have moved things or the camera. What comes into view
    // just now gets no notice for this draw.
    return waiting.empty() ? seen : stage.seenBy(viewerOf(camera));
}

void CameraPass::drawScene(Pass pass) {
    const std::vector<Seat*> seen = seenAfterNotice();
    const Viewer viewer = viewerOf(camera);
    Lighting lighting = Lighting::ofScene(viewer);
    if (!camera.drawsShadows) lighting.shadowStrength = 0;
    DrawList list(viewer, lighting);
    Stage::current().draw(list, seen);

    // Taken out of the camera, so they are drawn once. The vector must outlive the list, which is
    // given pointers to the properties.
    const std::vector<Camera::ExtraDraw> extras = std::exchange(camera.extraDraws, {});
    for (const auto& [mesh, toWorld, material, subMesh, properties] : extras) {
        if (subMesh < 0 || subMesh >= mesh->subMeshCount()) continue;
        // One place for each part of the mesh, all null but the wanted one.
        std::vector<MaterialPtr> materials(mesh->subMeshCount());
        materials[subMesh] = material;
        list.addMesh(*mesh, materials, {toWorld, mesh->bounds().transformed(toWorld), {}, &properties});
    }

    // A camera with a backdrop has `Keep` as its own background, so the colour and kind come from
    // the backdrop.
    const Camera& behind = backdrop ? *backdrop : camera;
    pass.background = behind.background;
    pass.backgroundColor = behind.backgroundColor;
    if (!backdrop) return pass.draw(list);
    const Viewer skyViewer = viewerOf(*backdrop);
    const Lighting skyLighting = Lighting::ofScene(skyViewer);
    DrawList sky(skyViewer, skyLighting);
    Stage::current().draw(sky);
    pass.draw(list, &sky);
}

void CameraPass::drawThrough(const std::vector<ImageEffect*>& effects, const Pass& output) {
    // Half floats keep light above 1 for the effects, where the device can draw them.
    const RenderTargetPtr scene =
        RenderTarget::borrow({.size = output.size, .pixels = PixelFormat::HalfFloats, .hasDepth = true});
    const gl::Framebuffer canvas{.target = scene.get(), .smoothsEdges = gl::canSmoothEdgesOf(*scene)};
    // `Keep` clears nothing, and a borrowed target may hold an old picture.
    if (camera.background == Background::Keep && !backdrop) canvas.clear(camera.backgroundColor);
    drawScene({.framebuffer = canvas, .size = output.size});
    // Must come before the effects read the scene's texture.
    canvas.resolve();

    Graphics::globals().set("uCameraDepth", TexturePtr(scene->depth()));
    Graphics::globals().set("uCameraProjection", camera.projectionMatrix());
    RenderTargetPtr picture = scene;
    PixelFormat format = PixelFormat::HalfFloats;
    for (ImageEffect* effect : effects) {
        // Once on bytes, the chain stays there. If the second of three effects leaves the display
        // range, the targets are half floats, bytes, bytes.
        if (effect == effects.back() || effect->leavesDisplayRange()) format = PixelFormat::Bytes;
        Hooks::guarded(typeid(*effect), [&] {
            const RenderTargetPtr next = RenderTarget::borrow({.size = output.size, .pixels = format});
            effect->apply(picture, next);
            // Reached after `apply` has returned, so an effect that throws is passed over and the
            // next one gets the picture before it.
            picture = next;
        });
    }
    // Lets go of the borrowed depth, which the globals would otherwise hold on to.
    Graphics::globals().set("uCameraDepth", TexturePtr());
    output.fill(picture, Pass::copying());
}

}  // namespace taltrove
