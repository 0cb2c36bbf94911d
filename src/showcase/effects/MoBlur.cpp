/*
 * Smears the picture along a map of motion that is built anew for each drawn frame. First
 * prepare() has a hidden camera draw the tracked objects' motion into a target; then rework()
 * takes that target, fills in the camera's own motion, finds the strongest motion per tile and
 * around it, and reconstructs the blurred picture. The hidden camera's target is the link between
 * the two: while it is empty the effect is idle. Earlier matrices and poses are remembered per
 * object, and on a first frame they equal the present ones, so that nothing seems to move.
 */
#include "showcase/effects/MoBlur.h"

#include "engine/host/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/pipeline/Viewer.h"
#include "engine/scene/Scenes.h"

namespace taltrove {
namespace {

constexpr Layer velocityLayer = 31;
constexpr float shortestFrame = 1 / 30.f;
// A plain ratio, though it has the same value as the time above.
constexpr float firstFrameFraction = 1 / 30.f;

/// Red and green hold motion, in shares of the picture, and blue the distance, which tells what covers what.
RenderTargetPtr velocityTarget(IVec2 size, bool hasDepth = false) {
    return RenderTarget::borrow(
        {.size = size, .pixels = PixelFormat::HalfFloats, .hasDepth = hasDepth, .isSmooth = false});
}

/// Runs a material over a new velocity target, and lets go of its inputs.
RenderTargetPtr filledBy(Material& material, const RenderTargetPtr& source, IVec2 size) {
    RenderTargetPtr result = velocityTarget(size);
    Graphics::blit(source, result, material);
    material.properties.clear();
    return result;
}

MaterialPtr materialFor(const ShaderPtr& shader) {
    return std::make_shared<Material>(Material{.isLit = false, .shader = shader});
}

Mat4 worldToClip(const Camera& camera) {
    return camera.projectionMatrix() * camera.viewMatrix();
}

bool liesOn(LayerMask mask, const Renderer& renderer) {
    return (mask & maskOf(renderer.object().layer())) != 0;
}

}  // namespace

float MoBlur::DeltaTime() {
    return std::max(Clock::delta(), shortestFrame);
}

float MoBlur::framerateFraction() const {
    // For 24 film frames a second, a game frame of a thirtieth gives 1.25 and one of a tenth gives
    // 0.42. A rate of 0 would divide by zero, but prepare() then leaves the effect idle.
    return isFirstFrame() ? firstFrameFraction : 1 / (DeltaTime() * std::abs(float(frameRate)));
}

int MoBlur::reconstructionPass() const {
    // 20 pixels at 0.75 ask for 15 samples, which gives pass 0 with 17. Asking for 25 gives pass 2
    // with 35, as the count must be exceeded. The search stops before the last entry, so that
    // larger wishes end at pass 3.
    const int taps = roundToInt(pixelToTapsRatioHint * float(maxBlurRadiusPixels));
    return int(std::upper_bound(s_tapsInPass.begin(), s_tapsInPass.end() - 1, taps) - s_tapsInPass.begin());
}

void MoBlur::onWake() {
    scanScene();
    m_selfCamera = get<Camera>();
    m_velocityRigidMaterial = materialFor(velocityRigidShader);
    m_velocitySkinnedMaterial = materialFor(velocitySkinnedShader);
    m_velocityStaticMaterial = materialFor(velocityStaticShader);
    m_tileMaxMaterial = materialFor(tileMaxShader);
    m_neighbourMaxMaterial = materialFor(neighbourMaxShader);
}

// The lists are shared by all instances, so a scan replaces what an earlier one found, remembered
// poses included. With both masks at their default of 0 nothing is tracked, and just the camera's
// motion remains.
void MoBlur::scanScene() const {
    ms_dynamicSkinnedData.clear();
    ms_dynamicRigidData.clear();
    // Inactive objects are listed too, so that they are tracked once they wake; isInSight() leaves
    // them out until then.
    for (MeshRenderer* renderer : Scenes::findComponents<MeshRenderer>(Search::IncludeInactive)) {
        if (!renderer->mesh() || renderer->materials.empty()) continue;
        // A skinned renderer is also a MeshRenderer, so it is tested first, and it is not tried
        // against the rigid mask.
        if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(renderer)) {
            if (liesOn(dynamicSkinnedLayerMask, *skinned)) ms_dynamicSkinnedData.push_back({skinned});
        } else if (liesOn(dynamicRigidLayerMask, *renderer)) {
            ms_dynamicRigidData.push_back({renderer});
        }
    }
}

void MoBlur::onStart() {
    if (frameRate > 0) Host::setFrameRateLimit(frameRate);
}

void MoBlur::onEnable() {
    SceneObject& holder = object().addChild("velocity_camera");
    // The camera is kept from drawing by itself; prepare() calls render() when everything is
    // submitted.
    holder.setActive(false);
    m_velocityCamera = holder.add<Camera>([](Camera& camera) { camera.setEnabled(false); });
    // Makes this the first frame, with no gap for followCamera() to find.
    m_enabledInFrame = lastDrawnFrame = Clock::frame();
    startsFromBakedView = useBakedInitialData;
    earlierView = {};
}

void MoBlur::onDisable() {
    if (m_velocityCamera) m_velocityCamera->object().destroy();
    m_velocityCamera = nullptr;
    material = nullptr;
}

void MoBlur::prepare(Camera& camera) {
    // Leaves the target empty, which makes the effect idle. Both numbers are divisors later on,
    // the radius in counting the tiles.
    if (!m_velocityCamera || frameRate == 0 || maxBlurRadiusPixels <= 0) return;
    // Goes first: the objects need the earlier view, the verdict on whether this is a first frame,
    // and the hidden camera's frustum.
    followCamera(camera);
    for (RigidData& tracked : ms_dynamicRigidData) submit(tracked);
    for (SkinnedData& tracked : ms_dynamicSkinnedData) submit(tracked);
    m_velocityCamera->target = velocityTarget(camera.pixelRect().size(), /*hasDepth=*/true);
    m_velocityCamera->render();
}

void MoBlur::followCamera(const Camera& camera) {
    // What moved while nothing was drawn must not be smeared all the way.
    if (std::exchange(lastDrawnFrame, Clock::frame()) < Clock::frame() - 1) m_enabledInFrame = Clock::frame();
    // Depends on the gap check above: if frame 10 was the last one drawn, frame 12 starts afresh
    // and frame 11 does not.
    m_selfPrevViewProjMat = earlierView.exchange(worldToClip(camera), isFirstFrame());
    // Used once after enabling. The real view has already been noted, so the next frame compares
    // with that.
    if (std::exchange(startsFromBakedView, false)) m_selfPrevViewProjMat = initialPrevProj * initialPrevView;

    m_velocityCamera->settings() = {
        .background = Background::Color, .cullingMask = maskOf(velocityLayer), .depth = -100, .drawsShadows = false};
    m_velocityCamera->customView = camera.viewMatrix();
    m_velocityCamera->customProjection = camera.projectionMatrix();
}

// The distance is measured from this effect's object and compared as squares, 225 for the default
// of 15.
bool MoBlur::isInSight(const MeshRenderer& renderer, Vec3 place) const {
    return renderer.isRunning() && renderer.mesh() && !renderer.showsOnlyShadow &&
           lengthSquared(place - transform().position()) < dynamicCullingDistance * dynamicCullingDistance &&
           Frustum(worldToClip(*m_velocityCamera)).touches(renderer.bounds());
}

void MoBlur::submit(RigidData& tracked) const {
    if (!tracked.renderer) return;
    const MeshRenderer& renderer = *tracked.renderer;
    // Noted before the test for sight, so that an object coming into view is compared with the
    // last frame and not with where it was last seen.
    const Mat4& previousWorld = tracked.prevWorld.exchange(renderer.transform().matrix(), isFirstFrame());
    if (isInSight(renderer, renderer.transform().position()))
        drawVelocity(renderer, renderer.mesh(), m_velocityRigidMaterial, previousWorld);
}

void MoBlur::submit(SkinnedData& tracked) const {
    if (!tracked.renderer) return;
    const SkinnedMeshRenderer& renderer = *tracked.renderer;
    const Mat4& previousWorld = tracked.prevWorld.exchange(renderer.transform().matrix(), isFirstFrame());
    if (treatSkinnedAsRigid || !isInSight(renderer, renderer.bounds().center())) return;
    const MeshPtr bakedMesh = renderer.bake();
    bakedMesh->keepsDetail = true;  // it lives for one picture, too short to be worth coarsening
    // The normals carry each vertex's earlier position to the shader; the material is unlit and
    // has no need of them for light.
    bakedMesh->normals = tracked.bakedPrevPos.exchange(bakedMesh->positions, isFirstFrame());
    drawVelocity(renderer, bakedMesh, m_velocitySkinnedMaterial, previousWorld);
}

void MoBlur::drawVelocity(const MeshRenderer& renderer, const MeshPtr& mesh, const MaterialPtr& velocityMaterial,
                          const Mat4& previousWorld) const {
    Properties props;
    // The earlier place seen through the earlier view, so the result holds the object's motion and
    // the camera's together.
    props.set("u_PreviousMVP", m_selfPrevViewProjMat * previousWorld);
    props.set("u_VelocityFramerateFraction", framerateFraction());
    for (int subMesh = 0; subMesh < mesh->subMeshCount(); ++subMesh)
        m_velocityCamera->drawOnce(mesh, renderer.transform().matrix(), velocityMaterial, subMesh, props);
}

bool MoBlur::isIdle() const {
    return !m_velocityCamera || !m_velocityCamera->target;
}

RenderTargetPtr MoBlur::withCameraMotion(const RenderTargetPtr& objectVelocity) const {
    // In doubles, or rounding alone would set a still picture moving.
    const glm::dmat4 toPrevious = glm::dmat4(m_selfPrevViewProjMat) * inverse(glm::dmat4(worldToClip(*m_selfCamera)));
    // Leads from the present clip space through the world to the earlier clip space; for a camera
    // at rest it is the identity.
    m_velocityStaticMaterial->properties.set("u_CurrentClipToPreviousHPos", Mat4(toPrevious));
    m_velocityStaticMaterial->properties.set("u_VelocityFramerateFraction", framerateFraction());
    return filledBy(*m_velocityStaticMaterial, objectVelocity, objectVelocity->size());
}

void MoBlur::rework(const RenderTargetPtr& source, const RenderTargetPtr& destination) {
    // Taking the target away makes the effect idle again until prepare() supplies a new one.
    const RenderTargetPtr velocity = withCameraMotion(std::exchange(m_velocityCamera->target, nullptr));
    // Rounds up, so that a partly filled tile counts: 1920 pixels in tiles of 20 give 96, and 1921
    // give 97.
    const IVec2 tiles = (velocity->size() - 1) / maxBlurRadiusPixels + 1;
    m_tileMaxMaterial->properties.set("u_TexelsInTile", float(maxBlurRadiusPixels));
    m_tileMaxMaterial->properties.set("u_VelocityTexture", velocity);
    const RenderTargetPtr tileMax = filledBy(*m_tileMaxMaterial, velocity, tiles);
    m_neighbourMaxMaterial->properties.set("u_TileMaxTexture", tileMax);
    const RenderTargetPtr neighbourMax = filledBy(*m_neighbourMaxMaterial, velocity, tiles);

    const float exposure = clamp01(float(shutterAngle) / 360);
    inputs().set("u_VelocityTexture", velocity);
    inputs().set("u_TileMaxTexture", tileMax);
    inputs().set("u_NeighbourMaxTexture", neighbourMax);
    inputs().set("u_MinMaxBlurRadiusPixels", Vec4(minBlurRadiusPixels, maxBlurRadiusPixels, 0, 1));
    // A shutter angle of 180 is an exposure of 0.5, which makes these 0.5, 0.25 and 0.0025.
    inputs().set("u_ExposureFraction", Vec4(1, 0.5f, 0.005f, 0) * exposure);
    inputs().set("u_DebugRenderMode", float(debugRenderMode));
    inputs().set("u_JitterStrength", jitterStrength);
    inputs().set("u_VelocityScale", Vec2(velocityScale, -velocityScale));
    inputs().set("u_CenterVelocityThreshold", centerVelocityThreshold);
    material->setKeyword("DIAGNOSIS", debugRenderMode != DebugRenderMode::None);
    drawPass(reconstructionPass(), source, destination);
}

}  // namespace taltrove
