/*
 * Sorts a terrain's trees into square groves, then for each viewer chooses between a tree's full
 * model and a flat card that carries its picture. Drawing and listing the materials both begin by
 * bringing species and groves up to date, because the helpers index the species by a tree's kind
 * without a check. Whole groves are culled first, then single trees. The cards of one species
 * share one geometry, which is listed only once the trees have been gone through.
 */
#include "engine/terrain/Forest.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Portrait.h"
#include "engine/render/Shader.h"

namespace taltrove {
namespace {

constexpr float groveEdge = 64;
constexpr float leastPixelsHigh = 3;
constexpr float coarseShadows = 12;  // texels a metre, below which a tree's picture casts its shadow
constexpr float tallTree = 11;       // metres
constexpr int pictureEdge = 128;

/// The edge of the square that a portrait from the front covers.
float pictureSize(const Bounds& model) {
    // A model 4 m wide and 10 m high gets a 10 m square and fills only the middle 0.4 of its
    // width; `addPicture` cuts the texture coordinates to match.
    return std::max(model.size().x, model.size().y);
}

/// It lasts as long as the model, for all terrains.
TexturePtr pictureOf(const Handle<SceneObject>& model) {
    static std::vector<std::pair<Handle<SceneObject>, TexturePtr>> pictures;
    // Entries whose model is gone are dropped at each call, so the list does not fill up with dead
    // models.
    std::erase_if(pictures, [](const auto& entry) { return !entry.first; });
    for (const auto& [subject, picture] : pictures)
        if (subject == model) return picture;
    const Portrait portrait{
        .size = IVec2(pictureEdge), .yaw = 0, .pitch = 0, .fieldOfView = 0, .margin = 0, .isLit = false};
    // The handle is tested inside the painter, so a model that is gone by then gives an empty
    // bitmap. The portrait is unlit because the cards have normals of their own and would
    // otherwise be shaded twice.
    const auto paint = [portrait, model] { return model ? portrait.take(*model) : Bitmap{}; };
    return pictures.emplace_back(model, Texture::painted(paint, {.repeats = false, .keepsCoverage = true})).second;
}

}  // namespace

Forest::Forest(const TerrainData& land, Vec3 corner) : land(land), corner(corner) {}

Forest::Species Forest::study(const Handle<SceneObject>& model) {
    Species kind{.model = model};
    if (!model) return kind;
    // Only the model's position is undone. Its own rotation and scale stay in each part's matrix,
    // and a tree's turn and scale come on top of them.
    const Mat4 toModel = inverse(composeMatrix(model->transform().position(), noRotation));
    for (const MeshRenderer* renderer : MeshRenderer::shownBy(*model)) {
        const Part& part = kind.parts.emplace_back(renderer->mesh(), renderer->materials,
                                                   toModel * renderer->transform().matrix(), renderer->tint);
        // Vertices are included one by one, which gives a tighter box than transforming the mesh's
        // bounds would.
        for (const Vec3& position : part.mesh->positions) kind.bounds.include(transformPoint(part.toModel, position));
    }
    kind.picture = {
        .texture = pictureOf(model), .blend = Blend::Cutout, .shader = Shader::load("engine/terrain/Foliage.glsl")};
    return kind;
}

void Forest::plant() {
    // The order of the models counts too, since a tree refers to its kind by index.
    if (std::ranges::equal(species, land.treeKinds, {}, &Species::model, &TreeKind::model)) return;
    species.clear();
    for (const TreeKind& kind : land.treeKinds) species.push_back(study(kind.model));
    std::map<std::pair<int, int>, Grove> byPlace;
    for (Tree tree : land.trees()) {
        // A kind out of range, or one with nothing to show, is left out here, so every tree in a
        // grove has a valid species.
        if (tree.kind < 0 || tree.kind >= int(species.size()) || species[tree.kind].bounds.isEmpty()) continue;
        Grove& grove =
            byPlace[{truncateToInt(tree.position.x / groveEdge), truncateToInt(tree.position.z / groveEdge)}];
        // The stored height is replaced by that of the ground, and the copy of the tree moves from
        // terrain to world coordinates. The grove's key must therefore be taken before: a tree at
        // x 130, z 20 belongs to grove (2, 0).
        tree.position =
            corner + Vec3(tree.position.x, land.heightAt(tree.position.x, tree.position.z), tree.position.z);
        const Mat4 toWorld = composeMatrix(tree.position, fromEuler(0, tree.yaw, 0), Vec3(tree.scale));
        grove.bounds.include(species[tree.kind].bounds.transformed(toWorld));
        grove.trees.push_back(tree);
    }
    groves.clear();
    for (auto& [place, grove] : byPlace) groves.push_back(std::move(grove));
}

// The pointers lead into `species` and its parts, so they hold only until the trees are planted
// anew.
std::vector<const Material*> Forest::materials() {
    plant();
    std::vector<const Material*> all;
    for (const Species& kind : species) {
        all.push_back(&kind.picture);
        for (const Part& part : kind.parts)
            for (const MaterialPtr& material : part.materials)
                if (material) all.push_back(material.get());
    }
    return all;
}

void Forest::draw(DrawList& list, Skyline& skyline, float meshDistance) {
    plant();
    const Viewer& viewer = list.viewer();
    std::vector<gl::Geometry*> pictures;
    for (std::size_t i = 0; i < species.size(); ++i) pictures.push_back(&list.scratchGeometry());

    for (const Grove& grove : groves) {
        if (!viewer.frustum.touches(grove.bounds)) continue;
        for (const Tree& tree : grove.trees) {
            const Bounds& shape = species[tree.kind].bounds;
            const Vec3 middle = tree.position + axis::up * (shape.center().y * tree.scale);
            if (!viewer.frustum.touches(middle, length(shape.halfSize()) * tree.scale)) continue;
            const Vec3 size = shape.size() * tree.scale;
            // The tree's top and half its width are what is tested against the skyline.
            if (skyline.hides(middle + axis::up * (size.y / 2), std::max(size.x, size.z) / 2)) continue;
            const float pixelsPerMetre = viewer.pixelsPerMetre(distance(middle, viewer.eye));
            // A low plant becomes a picture sooner than a tall tree.
            const float stature = std::clamp(size.y / tallTree, 0.5f, 1.f);
            // For an ordinary viewer this means a distance below `meshDistance * stature` at the
            // usual focal length. With 60 m, a tree of 11 m or more keeps its model up to 60 m,
            // one of 8.25 m up to 45 m, and a 3 m shrub up to 30 m, as stature stops at 0.5.
            if (pixelsPerMetre > (viewer.isSun ? coarseShadows : Viewer::usualFocalLength / (meshDistance * stature)))
                drawModel(list, tree);
            else if (size.y * pixelsPerMetre > leastPixelsHigh)
                addPicture(*pictures[tree.kind], tree, viewer);
        }
    }
    // The cards of a species are spread over the whole view, so a single point straight ahead
    // stands in for their bounds. Their vertices are already in world coordinates, hence the
    // identity matrix.
    const Bounds farAway = Bounds::around(viewer.eye + viewer.forward * meshDistance, Vec3(0));
    for (std::size_t i = 0; i < pictures.size(); ++i)
        list.add({.geometry = pictures[i],
                  .run = pictures[i]->whole(),
                  .material = &species[i].picture,
                  .showsBothSides = true},
                 {Mat4(1), farAway});
}

void Forest::drawModel(DrawList& list, const Tree& tree) const {
    const Mat4 modelToWorld = composeMatrix(tree.position, fromEuler(0, tree.yaw, 0), Vec3(tree.scale));
    for (const Part& part : species[tree.kind].parts) {
        const Mat4 toWorld = modelToWorld * part.toModel;
        list.addMesh(*part.mesh, part.materials,
                     {toWorld, part.mesh->bounds().transformed(toWorld), part.tint * tree.tint});
    }
}

void Forest::addPicture(gl::Geometry& cards, const Tree& tree, const Viewer& viewer) const {
    const Bounds& shape = species[tree.kind].bounds;
    // In perspective each card turns to face the eye from its own place; an orthographic viewer
    // sees all of them along one direction.
    const Vec3 away = viewer.isOrthographic ? viewer.forward : glm::normalize(tree.position - viewer.eye);
    const Vec3 right = normalized(cross(viewer.up, away)), up = cross(away, right);
    const Vec3 center =
        tree.position + right * (shape.center().x * tree.scale) + axis::up * (shape.center().y * tree.scale);
    Vec3 size = shape.size() * tree.scale;
    // This is the outline of an ellipsoid seen at a slant. With the sun 30 degrees up, a tree 10 m
    // high and 4 m deep gives the length of (8.66, 2), about 8.9 m.
    if (viewer.isSun) size.y = length(Vec2(size.y * up.y, size.z * away.y));  // as much as shows from that high
    cards.addCard(center, right * size.x, up * size.y, Pixel::from(tree.tint));
    // The card shows only the part of the square picture that the tree covers, and is lit as a round crown.
    const Vec2 covered = Vec2(shape.size()) / pictureSize(shape);
    for (gl::Vertex& vertex : std::span(cards.vertices).last(4)) {
        // The normal is computed from the card's full 0 to 1 coordinates, so it has to come before
        // they are narrowed to the covered part.
        vertex.normal = right * (vertex.uv.x - 0.5f) * 1.6f + axis::up * (vertex.uv.y * 1.1f - 0.1f) - away * 0.6f;
        vertex.uv = (vertex.uv - 0.5f) * covered + 0.5f;
    }
}

}  // namespace taltrove
