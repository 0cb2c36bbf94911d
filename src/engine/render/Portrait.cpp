/*
 * Renders one object into a picture of its own. `take` collects the visible meshes, with skinned
 * ones baked, lets `frame` fit a camera to them, draws them enlarged into a borrowed target, and
 * halves the result until it has the asked size, which smooths the edges. The same pieces serve
 * for measuring and drawing, so what was framed is what is shown.
 */
#include "engine/render/Portrait.h"

#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/pipeline/Pass.h"

namespace taltrove {
namespace {

constexpr int largestDrawnEdge = 1024;  // small pictures are drawn four times as large, others twice

/// A mesh of the subject as it stands.
struct Piece {
    const MeshRenderer* renderer;
    MeshPtr mesh;
};

std::vector<Piece> piecesOf(SceneObject& subject) {
    std::vector<Piece> pieces;
    for (const MeshRenderer* renderer : MeshRenderer::shownBy(subject)) {
        const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(renderer);
        pieces.push_back({renderer, skinned ? skinned->bake() : renderer->mesh()});
    }
    return pieces;
}

/// The box about the vertices after `matrix`, perspective included.
Bounds extentOf(const std::vector<Piece>& pieces, const Mat4& matrix) {
    Bounds extent;
    for (const Piece& piece : pieces) {
        // The division below needs points in front of the camera; `frame` sees to that by standing
        // outside the sphere about the subject.
        const Mat4 whole = matrix * piece.renderer->transform().matrix();
        for (const Vec3& position : piece.mesh->positions) {
            const Vec4 point = whole * Vec4(position, 1);
            extent.include(Vec3(point) / point.w);
        }
    }
    return extent;
}

Viewer frame(const Portrait& portrait, const std::vector<Piece>& pieces, IVec2 pixels) {
    const Bounds box = extentOf(pieces, Mat4(1));
    const float radius = std::max(length(box.halfSize()), 0.001f);
    // A sphere of this radius just fills the field of view at radius / sin(angle / 2): at 25
    // degrees about 4.6 radii away. The floor of 10 degrees keeps the distance finite for narrow
    // and orthographic views.
    const float range = radius / std::sin(radians(std::max(portrait.fieldOfView, 10.f)) / 2);
    const Quat rotation = fromEuler(portrait.pitch, portrait.yaw, portrait.roll);
    const Mat4 view = viewFrom(box.center() - rotation * axis::forward * range, rotation);
    const CameraSettings lens{.fieldOfView = portrait.fieldOfView,
                              .nearPlane = (range - radius) / 2,
                              .farPlane = range + 2 * radius,
                              .isOrthographic = portrait.fieldOfView <= 0,
                              .orthographicSize = radius};
    const Mat4 projection = lens.projection(float(pixels.x) / float(pixels.y));

    const Bounds seen = extentOf(pieces, projection * view);
    // A full picture has half size 1. With a margin of 0.06 the subject may take 0.88, so one that
    // spans 0.5 is enlarged 1.76 times.
    const float zoom = (1 - 2 * portrait.margin) / std::max({seen.halfSize().x, seen.halfSize().y, 0.001f});
    const Mat4 fit = composeMatrix(Vec3(-Vec2(seen.center()) * zoom, 0), noRotation, {zoom, zoom, 1});
    return Viewer(view, fit * projection, pixels, layers::all);
}

/// Blending leaves colours multiplied by their alpha.
void divideAlphaOut(Bitmap& bitmap) {
    // Alpha 0 would divide by zero, and 255 needs no change.
    for (Pixel& pixel : bitmap.pixels)
        if (pixel.a != 0 && pixel.a != 255) pixel = Pixel::from(pixel.color().shaded(255.f / pixel.a));
}

}  // namespace

Bitmap Portrait::take(SceneObject& subject) const {
    if (!Graphics::isAvailable()) return {};
    const std::vector<Piece> pieces = piecesOf(subject);
    if (pieces.empty()) return Bitmap(size.x, size.y, background);

    const gl::KeptFramebuffer kept;
    // An edge of 128 is drawn at 512 and halved twice; 300 would need 1200, which exceeds the
    // limit, so it is drawn at 600 and halved once.
    const int halvings = !isQuick && std::max(size.x, size.y) * 4 <= largestDrawnEdge ? 2 : 1;
    const RenderTargetPtr target = RenderTarget::borrow({.size = size << halvings, .hasDepth = true});
    Viewer viewer = frame(*this, pieces, target->size());
    viewer.seesFullDetail = true;
    const Lighting lighting = isLit ? Lighting::ofStudio(viewer, brightness) : Lighting::plain();
    DrawList list(viewer, lighting);
    for (const auto& [renderer, mesh] : pieces) {
        const Mat4& toWorld = renderer->transform().matrix();
        list.addMesh(*mesh, renderer->materials,
                     {toWorld, mesh->bounds().transformed(toWorld), renderer->tint, &renderer->properties});
    }
    // The background is multiplied by its alpha as blended colours are, so that `divideAlphaOut`
    // restores both alike.
    Pass{.framebuffer = {target.get()}, .size = target->size(), .backgroundColor = background.shaded(background.a)}
        .draw(list);

    Bitmap picture = target->read();
    divideAlphaOut(picture);
    for (int i = 0; i < halvings; ++i) picture = picture.halved();
    return picture;
}

}  // namespace taltrove
