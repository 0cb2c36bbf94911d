/*
 * Builds a team flag from a pole and a separate cloth, and registers it in the catalogue. The pole
 * is the root's own model, while the cloth is a child object, so that its material can be changed
 * without touching the pole.
 */
#include "content/objects/Families.h"
#include "engine/render/MeshRenderer.h"
#include "location/QdTeamLocation.h"

namespace taltrove::content {
namespace {

using namespace kit;
using namespace kit::paints;

constexpr float poleHeight = 2.6f;

Model pole() {
    return cone(0.28f, 0.2f, 0.12f, 8).on(0, 0, 0).faceted().paint(stone(0xb0afaa)) +
           cone(0.028f, 0.018f, poleHeight, 8).on(0, 0, 0).paint(steel) +
           sphere(0.05f, 8).at(0, poleHeight, 0).paint(brass);
}

/// Swallow-tailed, and caught in a ripple.
Model banner() {
    constexpr Vec2 size(1.1f, 0.7f);
    // Two rows put vertices at v = 0.5, where the free edge is cut back to 1.1 - 0.22 = 0.88 m,
    // while its corners reach 1.1 m.
    return surface(10, 2,
                   [&](float u, float v) {
                       const float reach = u * (size.x - 0.22f * (1 - std::abs(2 * v - 1)));
                       // The ripple grows with the root of the distance, so the cloth does not
                       // sway where it meets the pole.
                       return Vec3(0.02f + reach, poleHeight - 0.08f - size.y * (1 - v) - 0.1f * reach * reach,
                                   0.11f * std::sqrt(reach) * std::sin(8 * reach + 1.2f * v));
                   })
        .edited([](Model::Vertex& vertex) { vertex.color = Color::grey(0.9f + 0.15f * vertex.normal.x); })
        .twoSided();
}

void makeFlag(SceneObject& root) {
    makePlaceable(root, pole()).isScale = false;
    makeSolid(root, Substance::Metal);

    SceneObject& cloth = root.addChild("Banner");
    show(cloth, banner()).setMaterial(material("QdiMatRed01"));  // until it joins a team
    root.add<QdTeamLocation>().commandBar = &cloth;
}

}  // namespace

void defineFlag() {
    Catalogue::add({Qd_CategoryType::People, "flag_team", "", makeFlag});
}

}  // namespace taltrove::content
