/*
 * Draws the scene mirrored at the level of this object and gives the result to the materials of
 * its surface. The work starts when the main camera is about to draw the surface: the distance is
 * checked, a second camera draws the mirror image, that is blurred into a chain of ever smaller
 * levels, and the materials receive the chain. The steps run in that order because each reads what
 * the one before has left. When the surface is unseen or too far away, the materials are switched
 * back and the map is let go.
 */
#include "showcase/effects/PlaneReflection.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"

namespace taltrove {
namespace {

enum Pass { blurAcross, blurUpright };

constexpr std::array levelClasses{"CP0", "CP1", "CP2", "CP3"};
constexpr const char* mapName = "_PlaneReflection";

}  // namespace

void PlaneReflection::SetShaderLod(ShaderPtr shader, int lod) {
    // Just noted here; it takes effect while the mirror image is drawn.
    m_lodShader = std::move(shader);
    m_lodShaderLod = lod;
}

void PlaneReflection::onWake() {
    m_renderer = get<Renderer>();
    // Without these no callback is installed, and so no reflection is drawn.
    if (!maskShader || !convolveShader || !m_renderer) return;
    m_materials = explicitMaterials.empty() ? m_renderer->materials : explicitMaterials;
    // The loops below and in later steps use each material without a test, so empty slots must go
    // first.
    std::erase(m_materials, nullptr);
    m_shaders.clear();
    // Runs parallel to m_materials; handOverMap() pairs the two by index.
    for (const MaterialPtr& material : m_materials) m_shaders.push_back(material->shader);

    m_convolveMaterial = Material::withShader(convolveShader->path());
    Material& convolve = **m_convolveMaterial;
    convolve.setKeyword("USE_DEPTH", useDepth);
    convolve.setKeyword("USE_MASK", useMask);
    convolve.setKeyword("PLANE_REFLECTION_CHEAPER", true);
    convolve.properties.set("_DepthScale", depthScale);
    convolve.properties.set("_DepthExponent", depthExponent);

    EnsureReflectionCamera(nullptr);
    // The handle lets the callback outlast this component. The test for the main camera also stops
    // the mirror camera from starting a reflection within the reflection.
    m_renderer->beforeDrawn = [self = Handle(this)](Camera& viewer) {
        if (self && self->isRunning() && &viewer == Camera::main()) self->reflectFor(viewer);
    };
}

void PlaneReflection::onFrame() {
    // No camera counts as too far away, so this switches the reflection off.
    if (!m_renderer || !m_renderer->isVisible()) CheckCulling(nullptr);
}

void PlaneReflection::onDisable() {
    switchMaterials(false);
}

void PlaneReflection::onDestroy() {
    if (*m_reflectionCamera) (*m_reflectionCamera)->object().destroy();
}

bool PlaneReflection::CheckCulling(const Camera* cam) {
    const bool isNear =
        cam && lengthSquared(cam->transform().position() - transform().position()) < maxDistance * maxDistance;
    // The materials are touched just when the state changes, not at each drawing.
    if (isNear == *m_isActive) return isNear;
    switchMaterials(isNear);
    if (!isNear) m_reflectionMap = nullptr;
    return isNear;
}

void PlaneReflection::switchMaterials(bool isOn) {
    m_isActive = isOn;
    for (const MaterialPtr& material : m_materials) {
        material->setKeyword("PLANE_REFLECTION", isOn);
        if (!isOn) material->properties.set(mapName, TexturePtr());  // a shared material outlives the scene
    }
}

Camera& PlaneReflection::EnsureReflectionCamera(Camera* renderCamera) {
    if (!*m_reflectionCamera) {
        SceneObject& holder = SceneObject::create("#> _Planar Reflection Camera < ");
        m_reflectionCamera = holder.add<Camera>([](Camera& camera) { camera.setEnabled(false); });
    }
    Camera& mirror = **m_reflectionCamera;
    // Overwrites all the settings at once, so the mirror's own have to be set after it, here and
    // in drawMirror().
    if (renderCamera) mirror.settings() = renderCamera->settings();
    mirror.viewport = {0, 0, 1, 1};
    mirror.background = Background::Color;
    mirror.backgroundColor = clearColor;
    return mirror;
}

void PlaneReflection::reflectFor(Camera& viewer) {
    if (!CheckCulling(&viewer)) return;
    Convolve(drawMirror(viewer));
    handOverMap();
}

RenderTargetPtr PlaneReflection::drawMirror(Camera& viewer) {
    Camera& mirror = EnsureReflectionCamera(&viewer);
    mirror.nearPlane = nearPlaneDistance;
    // The far distance is counted from the near plane, not from the camera.
    mirror.farPlane = nearPlaneDistance + farPlaneDistance;
    mirror.cullingMask = reflectLayerMask;
    mirror.drawsShadows = viewer.drawsShadows && shadowDistance > 0;

    const Vec3 point = transform().position();
    Mat4 reflection;
    // With the object at height 2 and an offset of 0.1 the plane lies at 2.1, and a point at
    // height 3 is mirrored to 1.2.
    CalculateReflectionMatrix(reflection, Vec4(axis::up, -point.y - clipPlaneOffset));
    mirror.transform().setPose(transformPoint(reflection, viewer.transform().position()),
                               fromEuler(viewer.transform().euler() * Vec3(-1, 1, 1)));
    // Mirrors the world first and then looks at it as the viewer does, so the image lines up with
    // the viewer's picture.
    mirror.customView = viewer.viewMatrix() * reflection;
    // The map is square, so the aspect has to come from the viewer.
    mirror.customProjection = mirror.projection(viewer.aspect());
    // Tilts the near plane onto the surface, so that what lies beneath it does not show up in the
    // reflection. The plane is given in the mirror's view space, so the view must be set before.
    mirror.customProjection = mirror.obliqueProjection(CameraSpacePlane(mirror, point, axis::up, 1, clipPlaneOffset));

    // A map size of 1024 with a downscale of 2 gives 256. The mask keeps the shift below the width
    // of an int.
    const IVec2 size(int(reflectionMapSize) >> (m_downscale & 31));
    mirror.target = RenderTarget::borrow({.size = size, .pixels = PixelFormat::HalfFloats, .hasDepth = true});
    // The limit belongs to the shader and not to this camera, so it is put back right after the
    // mirror image is drawn.
    const int usualDetail = m_lodShader ? std::exchange(m_lodShader->maximumDetail, m_lodShaderLod) : 0;
    mirror.render();
    if (m_lodShader) m_lodShader->maximumDetail = usualDetail;
    return std::exchange(mirror.target, nullptr);
}

void PlaneReflection::handOverMap() {
    // The last level's index less the shift: nine levels and a shift of 2 give 6, and a larger
    // shift stops at 0.
    const float steps = std::max(float((*m_reflectionMap)->levelCount() - 1) - mipShift, 0.f);
    for (std::size_t i = 0; i < m_materials.size(); ++i) {
        if (useMask) m_materials[i]->shader = m_shaders[i];
        m_materials[i]->properties.set("_PlaneReflectionLodSteps", steps);
        m_materials[i]->properties.set(mapName, *m_reflectionMap);
    }
}

void PlaneReflection::CalculateReflectionMatrix(Mat4& reflectionMat, Vec4 plane) {
    // Moves each point by twice its distance to the plane, against the normal, which must
    // therefore have length 1.
    reflectionMat = Mat4(1) - 2.f * glm::outerProduct(Vec4(Vec3(plane), 0), plane);
}

// Gives the plane as a normal and an offset in the camera's space; a `sideSign` of -1 turns it to
// face the other way.
Vec4 PlaneReflection::CameraSpacePlane(const Camera& cam, Vec3 pos, Vec3 normal, float sideSign,
                                       float clipPlaneOffset) {
    const Mat4 view = cam.viewMatrix();
    const Vec3 facing = normalized(transformVector(view, normal)) * sideSign;
    return {facing, -dot(transformPoint(view, pos + normal * clipPlaneOffset), facing)};
}

void PlaneReflection::Convolve(const RenderTargetPtr& reflectionMap0) {
    if (!*m_convolveMaterial) return;
    RenderTargetPtr& map = *m_reflectionMap;
    const IVec2 size(std::max(reflectionMap0->size().x / 2, 1));
    // The map is kept from frame to frame and made anew if the mirror image changes its size.
    if (!map || map->size() != size)
        map = RenderTarget::create({.size = size, .pixels = PixelFormat::HalfFloats, .hasMips = true});
    (*m_convolveMaterial)->properties.set("_MirrorDepth", reflectionMap0->depth());
    ConvolveStep(reflectionMap0, 0, map, 0);
    // Each level is blurred from the one before, so they must be filled from large to small.
    for (int level = 1; level < map->levelCount(); ++level) ConvolveStep(map, level - 1, map, level);
}

void PlaneReflection::ConvolveStep(const RenderTargetPtr& srcMap, int srcMip, const RenderTargetPtr& dstMap,
                                   int dstMip) {
    if (!*m_convolveMaterial) return;
    Material& convolve = **m_convolveMaterial;
    // Level 3 and all the smaller ones share the last keyword.
    const int levelClass = std::min(dstMip, int(levelClasses.size()) - 1);
    // The material is reused for each level, so the keywords of the step before are turned off
    // here.
    for (int i = 0; i < int(levelClasses.size()); ++i) convolve.setKeyword(levelClasses[i], i == levelClass);
    // Halves with each level: 2.048 at level 0 and 0.256 at level 3.
    convolve.properties.set("_CosPower", float(2048 >> dstMip) / 1000);

    const int edge = srcMap->size().x >> srcMip;
    // Each pass halves one side: an edge of 512 goes to 256 by 512 here, and to 256 by 256 in the
    // target level.
    const RenderTargetPtr narrow = RenderTarget::borrow({.size = {edge / 2, edge}, .pixels = PixelFormat::HalfFloats});
    convolve.properties.set("_SampleMip", float(srcMip));
    Graphics::blit(srcMap, narrow, convolve, blurAcross);
    // The narrow picture has just its full-sized level to read, whatever level the first pass
    // read.
    convolve.properties.set("_SampleMip", 0.f);
    Graphics::blit(narrow, dstMap, convolve, blurUpright, dstMip);
}

}  // namespace taltrove
