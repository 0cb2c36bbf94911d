/*
 * Derives a camera's matrices, pixel area and point conversions from its transform and settings,
 * and starts drawing outside the usual frame. Enabled cameras enter themselves in the roster,
 * which main and all read. The conversions all build on viewMatrix, projectionMatrix and
 * pixelRect, so custom matrices and a changed target or viewport affect them too.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/host/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Roster.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/pipeline/CameraPass.h"

namespace taltrove {

Camera* Camera::main() {
    for (Camera* camera : Roster<Camera>::all())
        if (camera->object().tag == "MainCamera") return camera;
    return nullptr;
}

std::vector<Camera*> Camera::all() {
    std::vector<Camera*> cameras = Roster<Camera>::all();
    // Sorts a copy, and stably, so cameras of equal depth keep their roster order.
    std::ranges::stable_sort(cameras, {}, [](const Camera* camera) { return camera->depth; });
    return cameras;
}

void Camera::onEnable() {
    Roster<Camera>::add(this);
}

void Camera::onDisable() {
    Roster<Camera>::remove(this);
}

Mat4 Camera::viewMatrix() const {
    return customView ? *customView : viewFrom(transform().position(), transform().rotation());
}

Mat4 Camera::projectionMatrix() const {
    return customProjection ? *customProjection : projection(aspect());
}

Mat4 CameraSettings::projection(float aspect) const {
    // The far plane stays beyond the near one, because the matrix divides by their distance.
    const float far = std::max(farPlane, nearPlane + 0.001f);
    const Vec2 half = Vec2(aspect, 1) * std::max(orthographicSize, 0.001f);
    if (isOrthographic) return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, far);
    return glm::perspectiveLH_NO(radians(std::clamp(fieldOfView, 0.1f, 179.f)), aspect, nearPlane, far);
}

float CameraSettings::nearPlaneReach(float aspect) const {
    // Half the height of the near plane, under the same limits as in projection. With near 0.1, 60
    // degrees and aspect 1 it is about 0.058, and the reach about 0.129.
    const float up = isOrthographic ? std::max(orthographicSize, 0.001f)
                                    : nearPlane * std::tan(radians(std::clamp(fieldOfView, 0.1f, 179.f)) / 2);
    return length(Vec3(up * aspect, up, nearPlane));
}

Mat4 Camera::obliqueProjection(const Vec4& plane) const {
    Mat4 matrix = projectionMatrix();
    const Vec4 farthestCorner = inverse(matrix) * Vec4(glm::sign(plane.x), glm::sign(plane.y), 1, 1);
    // Scales the plane so that it gives 2 at the far corner, where clip w is 1. The new depth
    // there is 2 - 1 = 1, so the far plane still passes through that corner.
    const Vec4 scaled = plane * (2 / dot(plane, farthestCorner));
    // Replaces the row for clip z by the plane minus the row for w. On the plane itself z is then
    // -w, which is the near limit.
    for (int column = 0; column < 4; ++column) matrix[column][2] = scaled[column] - matrix[column][3];
    return matrix;
}

Rect Camera::pixelRect() const {
    const Vec2 whole = target ? target->size() : Screen::size();
    // At least one pixel each way, so that aspect never divides by zero.
    return Rect::from(glm::round(viewport.min() * whole), glm::max(glm::round(viewport.size() * whole), 1.f));
}

float Camera::aspect() const {
    const Rect area = pixelRect();
    return area.width / area.height;
}

Ray Camera::screenPointToRay(Vec2 point) const {
    const Rect area = pixelRect();
    // Maps the area to -1 to 1, so x = 600 in an area 800 wide from 0 gives 0.5. Depth -1 is the
    // near plane.
    const Vec4 onNearPlane = inverse(projectionMatrix()) * Vec4((point - area.min()) / area.size() * 2.f - 1.f, -1, 1);
    const Vec3 start = Vec3(onNearPlane) / onNearPlane.w;
    const Mat4 toWorld = inverse(viewMatrix());
    return {transformPoint(toWorld, start),
            normalized(transformVector(toWorld, isOrthographic ? axis::forward : start))};
}

Vec3 Camera::worldToScreenPoint(Vec3 point) const {
    const Vec3 inView = transformPoint(viewMatrix(), point);
    const Vec4 clip = projectionMatrix() * Vec4(inView, 1);
    // A point level with the eye in perspective has w = 0 and no place on the screen; it gets the
    // middle of the area.
    const Vec2 share = clip.w != 0 ? Vec2(clip) / clip.w * 0.5f + 0.5f : Vec2(0.5f);
    const Rect area = pixelRect();
    return {area.min() + share * area.size(), inView.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 point) const {
    const Ray ray = screenPointToRay(point);
    const Mat4 view = viewMatrix();
    // Goes along the ray until the view depth equals point.z. Dividing by the direction's z allows
    // for slanted rays, which cover more length per metre of depth.
    return ray.at((point.z - transformPoint(view, ray.origin).z) / transformVector(view, ray.direction).z);
}

void Camera::render() {
    if (!Graphics::isAvailable()) return;
    const gl::KeptFramebuffer kept;
    CameraPass(*this, nullptr).draw();
}

Bitmap Camera::capture(IVec2 size) {
    if (!Graphics::isAvailable()) return {};
    const gl::KeptFramebuffer kept;
    const RenderTargetPtr picture = RenderTarget::create({.size = glm::min(size, gl::largestSize()), .hasDepth = true});
    // The size and aspect of the picture follow from target and viewport, so both are swapped for
    // the drawing and put back afterwards.
    const RenderTargetPtr usualTarget = std::exchange(target, picture);
    const Rect usualViewport = std::exchange(viewport, {0, 0, 1, 1});
    // Needed for a camera with Background::Keep, which clears only the depth itself.
    Graphics::clear(picture, backgroundColor);
    CameraPass::prepareScene(*this);
    CameraPass(*this, CameraPass::backdropOf(*this)).draw();
    target = usualTarget;
    viewport = usualViewport;
    return picture->read().opaque();
}

void Camera::drawOnce(MeshPtr mesh, const Mat4& toWorld, MaterialPtr material, int subMesh, Properties properties) {
    if (mesh && material && Graphics::isAvailable())
        extraDraws.push_back({std::move(mesh), toWorld, std::move(material), subMesh, std::move(properties)});
}

}  // namespace taltrove
