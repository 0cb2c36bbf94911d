/*
 * Runs the frame for all enabled cameras and offers the device-wide services: blits, clears,
 * screen reads, global shader values and release. drawCameras prepares the scene once, for a
 * leading camera, and then draws the cameras by depth, skipping those that a later one would
 * cover. Most calls that touch the device first ask isAvailable and otherwise do nothing or return
 * an empty result.
 */
#include "engine/render/Graphics.h"

#include "engine/host/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/TextureStore.h"
#include "engine/render/pipeline/CameraPass.h"
#include "engine/render/pipeline/MeshForms.h"
#include "engine/render/pipeline/Precompiler.h"
#include "engine/render/pipeline/Rehearsal.h"
#include "engine/render/pipeline/Shadows.h"

namespace taltrove {
namespace {

/// The camera whose surroundings get shadows: of those that show the world, the one that covers most, and draws last.
Camera* leadingCamera(const std::vector<Camera*>& cameras) {
    const auto weight = [](const Camera* camera) {
        const bool showsWorld = camera->drawsShadows && !camera->isBackdrop && (camera->cullingMask & 1) != 0;
        // Compared from left to right: showing the world counts before drawing to the screen, then
        // area, then depth. If no camera shows the world, one is still chosen.
        return std::tuple(showsWorld, !camera->target, camera->viewport.width * camera->viewport.height, camera->depth);
    };
    return cameras.empty() ? nullptr : std::ranges::max(cameras, {}, weight);
}

bool fillsScreen(const Camera& camera) {
    return !camera.target && camera.viewport == Rect{0, 0, 1, 1};
}

bool hidesEarlierCameras(Camera* camera) {
    // A camera that keeps its background still covers the earlier ones if it has a backdrop to
    // fill the gaps.
    return fillsScreen(*camera) && !camera->isBackdrop &&
           (camera->background != Background::Keep || CameraPass::backdropOf(*camera));
}

}  // namespace

bool Graphics::isAvailable() {
    // OpenGL returns null here when no context is current.
    return glGetString(GL_VERSION) != nullptr;
}

bool Graphics::isSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    // Searches within the name, because drivers add details such as versions to it.
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* word) { return renderer.find(word) != renderer.npos; });
}

bool Graphics::drawsHalfFloats() {
    return gl::hasExtension("GL_EXT_color_buffer_float");
}

bool Graphics::canBlitWith(const Shader& shader) {
    // A program of 0 means that the shader could not be built for its first pass.
    return isAvailable() && gl::useProgram(shader.path(), "PASS=0") != 0;
}

void Graphics::enablePrecompiling() {
    Precompiler::enable();
}

void Graphics::prepareScene() {
    if (isAvailable()) Rehearsal().prepare();
}

bool Graphics::isPreparing() {
    return Precompiler::isBusy();
}

void Graphics::drawCameras() {
    if (!isAvailable()) return;
    Pass::statistics = {};
    RenderTarget::trimPool();
    const std::vector<Camera*> cameras = Camera::all();
    if (Camera* leader = leadingCamera(cameras)) CameraPass::prepareScene(*leader);
    // If no camera covers the whole screen, the last frame would show through the gaps.
    if (std::ranges::none_of(cameras, hidesEarlierCameras)) gl::Framebuffer{}.clear(colors::black);

    for (auto camera = cameras.begin(); camera != cameras.end(); ++camera) {
        // Of two full-screen cameras with a sky, only the later is drawn. Cameras with a target of
        // their own are never skipped, since nothing on the screen covers their picture.
        const bool isHidden = !(*camera)->target && std::any_of(camera + 1, cameras.end(), hidesEarlierCameras);
        if (!isHidden) CameraPass(**camera, CameraPass::backdropOf(**camera)).draw();
    }
    gl::Framebuffer{}.bind();
}

Bitmap Graphics::readScreen() {
    return isAvailable() ? gl::Framebuffer{}.read().opaque() : Bitmap{};
}

// Resets the device objects last, after precompiling has ended and the shadows are forgotten.
// Global values are lost too and must be set again for a later context.
void Graphics::release() {
    Precompiler::disable();
    Shadows::current().forget();
    globals().clear();
    gl::Object::resetAll();
}

void Graphics::blit(const TexturePtr& source, const RenderTargetPtr& destination) {
    blit(source, destination, Pass::copying());
}

void Graphics::blit(const TexturePtr& source, const RenderTargetPtr& destination, const Material& material, int pass,
                    int level) {
    // A missing destination or a level that it does not have makes the call do nothing.
    if (!isAvailable() || !destination || level < 0 || level >= destination->levelCount()) return;
    const gl::Framebuffer framebuffer{destination.get(), level};
    Pass{.framebuffer = framebuffer, .size = framebuffer.size()}.fill(source, material, pass);
}

void Graphics::clear(const RenderTargetPtr& target, const Color& color) {
    if (isAvailable() && target) gl::Framebuffer{target.get()}.clear(color);
}

Properties& Graphics::globals() {
    static Properties values;
    return values;
}

const DrawStatistics& Graphics::statistics() {
    return Pass::statistics;
}

HeldAssets Graphics::held() {
    return {.meshes = MeshForms::count(),
            .textures = gl::TextureStore::heldCount(),
            .programs = gl::Variants::linkedCount()};
}

}  // namespace taltrove
