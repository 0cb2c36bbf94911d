/*
 * Turns the collected billboards into camera-facing cards in one scratch geometry and hands them
 * to the draw list as a single batch. The cards are already in world space, so the batch goes out
 * with an identity matrix.
 */
#include "engine/render/BillboardRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/pipeline/DrawList.h"

namespace taltrove {
namespace {

void addBillboard(gl::Geometry& geometry, const Billboard& billboard, const Viewer& viewer) {
    const Pixel color = Pixel::from(billboard.color);
    if (billboard.stretch != Vec3(0)) {
        const Vec3 across = normalized(cross(viewer.eye - billboard.position, billboard.stretch)) * billboard.size;
        // One size longer than the stretch, so a streak of 3 with size 1 gives a card 4 long.
        const Vec3 along = billboard.stretch + normalized(billboard.stretch) * billboard.size;
        geometry.addCard(billboard.position - billboard.stretch * 0.5f, -across, along, color);
        return;
    }
    const float angle = radians(billboard.rotation);
    const Vec2 turn = Vec2(std::cos(angle), std::sin(angle)) * billboard.size;
    geometry.addCard(billboard.position, viewer.right * turn.x - viewer.up * turn.y,
                     viewer.right * turn.y + viewer.up * turn.x, color);
}

}  // namespace

void BillboardRenderer::draw(DrawList& list, const Bounds& where) {
    const MaterialPtr look = material();
    if (!look) return;
    const Viewer& viewer = list.viewer();
    std::vector<Billboard> billboards;
    collectBillboards(billboards);
    std::erase_if(billboards, [&](const Billboard& billboard) {
        // The radius reaches past the tail of a streak, which is drawn away from its position.
        return !viewer.frustum.touches(billboard.position, billboard.size + length(billboard.stretch));
    });
    // Sorts by distance along the view direction, farthest first. Leaving out the eye shifts every
    // key equally and so keeps the order.
    if (look->blend == Blend::Alpha)
        std::ranges::sort(billboards, std::greater{},
                          [&](const Billboard& b) { return dot(b.position, viewer.forward); });

    gl::Geometry& geometry = list.scratchGeometry();
    for (const Billboard& billboard : billboards) addBillboard(geometry, billboard, viewer);
    list.addCards(geometry, *look, {Mat4(1), where, tint, &properties});
}

}  // namespace taltrove
