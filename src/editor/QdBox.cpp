/*
 * Works out where one block sits on another. setBox takes the bounds in the object's space, and
 * calkPosition turns them into world corners, once for the full box and once with the merges that
 * shape a wedge. From a hit, GetSelPlane finds the face under the point, the other block's face
 * turned towards it and the nearest corner, then lays the other block's side lengths along the
 * edges from that corner. The corners are a snapshot: they follow the object only when
 * calkPosition runs.
 */
#include "editor/QdBox.h"

#include "core/QdMath.h"
#include "editor/QdItemGrid.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace taltrove {
namespace {

/// A point is on a face while its distance from the face's plane, times the face's area, is below this.
constexpr float onFaceTolerance = 0.01f;

constexpr float cornerSigns[8][3] = {{-1, -1, 1}, {1, -1, 1}, {1, -1, -1}, {-1, -1, -1},
                                     {-1, 1, 1},  {1, 1, 1},  {1, 1, -1},  {-1, 1, -1}};

bool isCorner(int index) {
    return index >= 0 && index < int(std::size(cornerSigns));
}

bool isFace(int index) {
    return index >= 0 && index < QdBox::faceCount;
}

Quad cornersOf(int face, const std::array<Vec3, 8>& corners) {
    if (!isFace(face)) return {};
    const auto& indices = QdBox::BoxPlans[face];
    return {corners[indices[0]], corners[indices[1]], corners[indices[2]], corners[indices[3]]};
}

Vec3 edgeDirection(const Quad& quad, int start) {
    return normalized(quad[QdBox::getNumRightPointInPlane(start)] - quad[start]);
}

/// In the object's own space.
std::optional<Bounds> shapeBounds(const SceneObject& object) {
    if (const auto* box = object.getBelow<BoxCollider>()) {
        // A collider on a child has its centre in the child's space, so it goes through the world
        // into the object's; the object's own needs no conversion.
        const Vec3 center = box->transform().pointToWorld(box->center());
        const bool isOwn = &box->object() == &object;
        return Bounds::around(isOwn ? box->center() : object.transform().pointToLocal(center), box->size());
    }
    if (const auto* renderer = object.get<MeshRenderer>(); renderer && renderer->mesh())
        return renderer->mesh()->bounds();
    return std::nullopt;
}

}  // namespace

// The corners are copied, but the box is only pointed to, so it has to outlive any use of qdBox.
void QdBoxPlane::setQdBoxPlane(const QdBox& box, int face) {
    qdBox = &box;
    iPlane = face;
    vert = box.getPlanVertex(face);
    vertC = box.getPlanVertex0(face);
    isOk = box.isOk && isFace(face);
}

QdBox::QdBox(const Collider& collider) : QdBox(collider.object()) {}

void QdBox::setBox(SceneObject* object) {
    boxObject = object;
    grid = object ? object->get<QdItemGrid>() : nullptr;
    // Without a QdItemGrid no bounds are sought. A true isOk therefore also means that grid was
    // found, which the methods rely on when they dereference it.
    const std::optional<Bounds> bounds = grid ? shapeBounds(*object) : std::nullopt;
    isOk = bounds.has_value();
    if (!isOk) return;
    BoxClld = *bounds;
    calkPosition();
}

void QdBox::calkPosition() {
    if (!isOk) return;
    const Transform& pose = boxObject->transform();
    boxCenter = pose.pointToWorld(BoxClld.center());
    boxSize = BoxClld.size() * pose.worldScale();
    for (size_t i = 0; i < VertBoxR0.size(); ++i) {
        const Vec3 signs{cornerSigns[i][0], cornerSigns[i][1], cornerSigns[i][2]};
        // The size is already scaled, so only the rotation is applied: a length of 2 at scale 3
        // puts the corners 3 to either side of the centre.
        VertBoxR0[i] = boxCenter + pose.rotation() * (signs * boxSize * 0.5f);
    }

    VertBoxR = VertBoxR0;
    // Each pair moves one corner onto another. Sources 0 and 1 with moved 4 and 5 fold the top
    // edge at +z onto the bottom one, which makes a wedge. Pairs run in order, so a later one sees
    // corners already moved; unpaired entries and invalid indices are skipped.
    for (size_t k = 0; k < std::min(grid->VertBoxMerge0.size(), grid->VertBoxMerge1.size()); ++k) {
        const int source = grid->VertBoxMerge0[k], moved = grid->VertBoxMerge1[k];
        if (isCorner(source) && isCorner(moved)) VertBoxR[moved] = VertBoxR[source];
    }
}

// The turn is multiplied from the left, so it acts about the world's axes and not the block's.
void QdBox::rotationMult(const Quat& turn) {
    if (boxObject) rotation(turn * boxObject->transform().rotation());
}

void QdBox::rotation(const Quat& value) {
    if (!boxObject) return;
    // Turns the object itself. Other boxes made from it keep their old corners.
    boxObject->transform().setRotation(value);
    calkPosition();
}

// Measures only the distance to each face's plane, not whether the point lies within its outline,
// so the point should come from a hit on this block.
int QdBox::getPlanByPoint(Vec3 point) const {
    if (!isOk) return -1;
    int nearest = -1;
    // Shrinks with each better face, so the nearest one wins and the first wins a tie.
    float least = onFaceTolerance;
    const auto consider = [&](int face, const Quad& plane) {
        const float offPlane = std::abs(QdMath::isInOnPlane(plane[0], plane[1], plane[2], point));
        if (offPlane >= least) return;
        least = offPlane;
        nearest = face;
    };
    // A point on the hidden face's plane is reported as the slanted face.
    for (int face = 0; face < faceCount; ++face)
        consider(face == grid->HidenPlane ? grid->slantPlane : face, getPlanVertex0(face));
    // A placed wedge is hit on its true slope, which lies in no plane of its box.
    if (isFace(grid->slantPlane)) consider(grid->slantPlane, surface(grid->slantPlane));
    return nearest;
}

int QdBox::getMinDistVertex(int face, Vec3 point) const {
    const Quad corners = surface(face);
    const auto nearest = std::ranges::min_element(corners, {}, [&](Vec3 corner) { return distance(corner, point); });
    return int(nearest - corners.begin());
}

int QdBox::getNearPlane(int face, const QdBox& other) const {
    if (!other.isOk) return -1;
    // Two faces meet when their outward normals are opposed, so this one's outward normal is
    // compared with the other's inward one. For upright blocks a top face gives +y, which matches
    // the other's bottom.
    const Vec3 outwards = -inwardNormal(getPlanVertex0(face));
    int best = -1;
    // Starting at 0 rules out faces at right angles or turned away.
    float bestAlignment = 0;
    for (int candidate = 0; candidate < faceCount; ++candidate) {
        const float alignment = dot(outwards, inwardNormal(other.getPlanVertex0(candidate)));
        if (candidate == other.grid->HidenPlane || alignment <= bestAlignment) continue;
        bestAlignment = alignment;
        best = candidate;
    }
    return best;
}

Quad QdBox::GetSelPlane(int face, int fixVertex, const QdBox& other, int otherFace, int& fixVertexSet) const {
    const Quad base = surface(face), contact = other.getPlanVertex0(otherFace);
    const auto around = [](int start, int steps) { return (start + steps) % 4; };

    fixVertexSet = 0;
    // Looks for the edge of the other face that runs most nearly along the base edge, so that its
    // length is measured on the matching side. A quarter turn of a 2 by 1 block thus changes which
    // length lies along that edge.
    float bestAlignment = 0;
    for (int step = 0; step < 4; ++step) {
        const float alignment = dot(edgeDirection(base, fixVertex), edgeDirection(contact, around(fixVertex, step)));
        if (alignment <= bestAlignment) continue;
        bestAlignment = alignment;
        fixVertexSet = around(fixVertex, step);
    }

    // Takes the direction from the base face and the length from the other block.
    const auto sideEnd = [&](int steps) {
        const float length = distance(contact[fixVertexSet], contact[around(fixVertexSet, steps)]);
        return setVectorLeng(base[fixVertex], base[around(fixVertex, steps)], length);
    };
    Quad footprint;
    footprint[fixVertex] = base[fixVertex];
    footprint[around(fixVertex, 1)] = sideEnd(1);
    // Completes the parallelogram: from a corner at (0, 0), side ends at (2, 0) and (0, 3) give
    // (2, 3).
    footprint[around(fixVertex, 2)] = sideEnd(1) + sideEnd(3) - base[fixVertex];
    footprint[around(fixVertex, 3)] = sideEnd(3);
    return footprint;
}

int QdBox::GetSelPlane(const RayHit& hit, const QdBox& other, Quad& footprint) const {
    footprint = {};
    const int face = getPlanByPoint(hit.point);
    // Skipped when the point is on no face, as getNearPlane needs a valid one; the footprint then
    // stays cleared.
    const int otherFace = face < 0 ? -1 : getNearPlane(face, other);
    if (otherFace < 0) return -1;
    int otherCorner = 0;
    footprint = GetSelPlane(face, getMinDistVertex(face, hit.point), other, otherFace, otherCorner);
    return face;
}

Quad QdBox::getPlanVertex(int face) const {
    return cornersOf(face, VertBoxR);
}

Quad QdBox::getPlanVertex0(int face) const {
    return cornersOf(face, VertBoxR0);
}

Quad QdBox::surface(int face) const {
    return grid && face == grid->slantPlane ? getPlanVertex(face) : getPlanVertex0(face);
}

float QdBox::getNormalPlaneSize(int face) const {
    // Axis across each face in the order of BoxPlans, 0 for x, 1 for y and 2 for z. A box of 2 by
    // 1 by 4 gives 2 for face 3.
    constexpr int axisAcross[faceCount] = {1, 1, 2, 0, 2, 0};
    return isFace(face) ? std::abs(boxSize[axisAcross[face]]) : 0;
}

Vec3 QdBox::setVectorLeng(Vec3 fix, Vec3 flex, float len) {
    return fix + normalized(flex - fix) * len;
}

Vec3 QdBox::inwardNormal(const Quad& face) {
    return normalized(
        VectorsMultRight(normalized(VectorSet(face[1], face[0])), normalized(VectorSet(face[3], face[0]))));
}

Vec3 QdBox::get3dCenterForPlane(const Quad& corners, float h) {
    // Corners 1 and 3 are diagonal, so their midpoint is the footprint's centre. Going against the
    // inward normal leads out of the supporting block: on a top at y = 1, a height of 2 gives a
    // centre at y = 2.
    return (corners[1] + corners[3]) / 2.0f - inwardNormal(corners) * (h / 2);
}

Quat QdBox::getRotatefor2Plane(const Quad& newPlane, const Quad& selPlane, int iNewPlane, int iSelPlane) {
    // Only the one edge is aligned; the turn about that edge is not settled here.
    return turnBetween(edgeDirection(newPlane, iNewPlane), edgeDirection(selPlane, iSelPlane));
}

}  // namespace taltrove
