/*
 * Shapes and colours single leaves, and turns a finished plant model into a placeable object. The
 * distant form is hung on the mesh that the root receives from makePlaceable, so that call has to
 * come first.
 */
#include "content/objects/Foliage.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace taltrove::content {

using namespace kit;

Model ArchingLeaf::model() const {
    // The midrib is an arc of this radius: 1 m of leaf drooping by 90 degrees gives 0.64 m. The
    // minimum of one degree keeps a straight leaf from dividing by zero.
    const float start = radians(pitch), bend = radians(std::max(droop, 1.f)), radius = length / bend;
    return surface(fold == 0 ? 1 : 2, segments,
                   [&](float u, float v) {
                       const float angle = start - bend * v, across = (u - 0.5f) * width;
                       const Vec3 midrib =
                           radius * Vec3(0, std::cos(angle) - std::cos(start), std::sin(start) - std::sin(angle));
                       const Vec3 above(0, std::cos(angle), -std::sin(angle));
                       return midrib + axis::right * across + above * (2 * fold * std::abs(across));
                   })
        .edited([](Model::Vertex& vertex) {
            vertex.normal = glm::normalize(vertex.normal * 0.6f + axis::up);
            vertex.color = Color::grey(0.72f + 0.33f * vertex.uv.y);
        });
}

Color variedGreen(std::uint32_t color, Dice& dice) {
    const float warmth = dice.within(0.09f);
    return (Color::hex(color) * Color{1 + warmth, 1, 1 - warmth}).shaded(dice.between(0.9f, 1.08f));
}

void makePlant(SceneObject& root, const PlantForms& forms, float trunkRadius) {
    constexpr float farPerMetre = 3, nearest = 12;
    // Drooping leaf tips are flattened onto the ground, so they neither sink into it nor lower the
    // bounds.
    const Model grounded =
        forms.near.edited([](Model::Vertex& vertex) { vertex.position.y = std::max(vertex.position.y, 0.f); });
    const Bounds bounds = grounded.bounds();
    Placing placing;
    if (trunkRadius > 0) {
        placing.collision = Collision::Exact;
        // The solid stops at 0.7 of the height, so the top of the crown does not block.
        placing.solid = cone(trunkRadius * 1.1f, trunkRadius * 0.5f, bounds.max.y * 0.7f, 6).on(0, 0, 0);
    }
    placing.largestScale = 2;
    QdItem& item = makePlaceable(root, grounded, placing);
    item.isNoCollider = trunkRadius <= 0;
    makeSolid(root, Substance::Wood);
    // Without a far form the plant keeps its full model at any distance.
    if (forms.far.pieces().empty()) return;

    Mesh& mesh = *root.get<MeshRenderer>()->mesh();
    mesh.distantForm = forms.far.mesh();
    // Taller plants keep their detail for longer: one of 2 m changes at 12 + 3 * 2 = 18 m.
    mesh.distantFormFrom = nearest + farPerMetre * bounds.max.y;
}

}  // namespace taltrove::content
