/*
 * Builds convex hulls and casts rays at them. The basic hulls are made once and shared, while
 * those around arbitrary points take their topology from Bullet and fall back to a box when too
 * few faces remain. The constructor derives extent, centre and inner ellipsoid from corners and
 * faces, so changing those later would leave the derived values stale. Rays meet solids in the
 * hull's own space, face by face, and points and segments in the world, as capsules.
 */
#include "engine/physics/geometry/Hull.h"

#include <LinearMath/btConvexHullComputer.h>

namespace taltrove::physics {
namespace {

constexpr double never = std::numeric_limits<double>::infinity();

Hull::Shared box(const Bounds& bounds) {
    std::vector<Vector> corners;
    // The bits of `i` choose the greater side on x, y and z, so corner 5 is (max, min, max). The
    // faces below rely on this numbering: 1, 3, 7 and 5 share the greater x.
    for (int i = 0; i < 8; ++i) corners.emplace_back(glm::mix(bounds.min, bounds.max, glm::bvec3(i & 1, i & 2, i & 4)));
    std::vector<Hull::Face> faces{{{-1, 0, 0}, {0, 2, 6, 4}}, {{1, 0, 0}, {1, 3, 7, 5}},  {{0, -1, 0}, {0, 1, 5, 4}},
                                  {{0, 1, 0}, {2, 3, 7, 6}},  {{0, 0, -1}, {0, 1, 3, 2}}, {{0, 0, 1}, {4, 5, 7, 6}}};
    return std::make_shared<Hull>(std::move(corners), std::move(faces));
}

/// None for a sliver, whose normal would be noise.
std::optional<Hull::Face> faceFrom(const btConvexHullComputer::Edge& first, const std::vector<Vector>& corners) {
    constexpr double leastArea = 1e-9;
    Hull::Face face{Vector{0}};
    const Vector& anchor = corners[first.getSourceVertex()];
    const btConvexHullComputer::Edge* edge = &first;
    do {
        face.corners.push_back(edge->getSourceVertex());
        // Adds up a fan of triangles about the anchor, so the sum's length is twice the face's
        // area, and that is what the threshold is compared with.
        face.normal += cross(corners[edge->getSourceVertex()] - anchor, corners[edge->getTargetVertex()] - anchor);
        edge = edge->getNextEdgeOfFace();
    } while (edge != &first);
    if (length(face.normal) < leastArea) return std::nullopt;
    face.normal = normalize(face.normal);
    return face;
}

/// Where a beam from outside enters a ball about the origin, or a circle for a beam that was flattened.
double enterBall(const Vector& origin, const Vector& direction, double radius) {
    const double speed = dot(direction, direction), approach = -dot(origin, direction);
    const double discriminant = approach * approach - speed * (dot(origin, origin) - radius * radius);
    // Also catches a beam flattened to nothing, whose speed of zero must not be divided by. From 5
    // away at unit speed, radius 1 gives 5 - sqrt(25 - 24) = 4. From inside the ball the result is
    // negative.
    if (approach <= 0 || discriminant < 0) return never;
    return (approach - std::sqrt(discriminant)) / speed;
}

std::optional<SurfaceHit> castRayAtCapsule(const Vector& from, const Vector& to, double radius, const Beam& beam) {
    const double span = distance(from, to);
    const Vector along = span > 0 ? (to - from) / span : upwards;
    const auto fromAxis = [&](const Vector& point) {
        return point - from - along * std::clamp(dot(point - from, along), 0.0, span);
    };
    // A beam that starts inside hits nothing. Past this point it starts outside both end balls, so
    // their entries can't be negative.
    if (length(fromAxis(beam.origin)) <= radius) return std::nullopt;

    const auto across = [&](const Vector& v) { return v - along * dot(v, along); };
    const double shaft = enterBall(across(beam.origin - from), across(beam.direction), radius);
    // Beyond an end but within the endless cylinder, the shaft's entry is negative; -1 then rules
    // the shaft out and leaves the end balls to decide.
    const double level = shaft >= 0 && shaft < never ? dot(beam.at(shaft) - from, along) : -1;
    const double entry =
        std::min({level >= 0 && level <= span ? shaft : never, enterBall(beam.origin - from, beam.direction, radius),
                  enterBall(beam.origin - to, beam.direction, radius)});
    if (entry == never) return std::nullopt;
    return SurfaceHit{entry, beam.at(entry), fromAxis(beam.at(entry)) / radius};
}

std::optional<SurfaceHit> castRayAtSolid(const Hull& hull, const Placement& placement, const Beam& beam) {
    const Beam local = beam.seenFrom(placement);
    // The beam is inside the solid between the last face it enters and the first it leaves.
    // Starting inside, it is behind every face, so `entered` stays null and there is no hit.
    double entry = 0, exit = never;
    const Hull::Face* entered = nullptr;
    for (const Hull::Face& face : hull.faces) {
        const double height = dot(local.origin - hull.corners[face.corners[0]], face.normal);
        const double approach = -dot(local.direction, face.normal);
        if (approach > 0 && height >= entry * approach) {
            entry = height / approach;
            entered = &face;
        } else if (approach < 0) {
            // In front of a face it is moving away from, this turns negative, which puts the exit
            // before the entry and makes a miss.
            exit = std::min(exit, height / approach);
        } else if (approach == 0 && height > 0) {
            return std::nullopt;
        }
    }
    if (!entered || entry > exit) return std::nullopt;
    return SurfaceHit{entry, beam.at(entry), normalize(placement.normalBasis() * entered->normal)};
}

}  // namespace

const Hull::Shared& Hull::point() {
    // The static keeps a reference of its own, so the raw pointers in pieces stay valid however
    // long those are used.
    static const Shared hull = std::make_shared<Hull>(Hull{{Vector{0}}, {}});
    return hull;
}

const Hull::Shared& Hull::segment() {
    static const Shared hull = std::make_shared<Hull>(Hull{{{0, -0.5, 0}, {0, 0.5, 0}}, {}});
    return hull;
}

const Hull::Shared& Hull::triangle() {
    static const Shared hull = std::make_shared<Hull>(
        Hull{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{{0, 0, 1}, {0, 1, 2}}, {{0, 0, -1}, {0, 2, 1}}}});
    return hull;
}

const Hull::Shared& Hull::cube() {
    static const Shared hull = box(Bounds::around(Vec3{0}, Vec3{1}));
    return hull;
}

Hull::Shared Hull::around(const std::vector<Vec3>& points) {
    constexpr float thinnest = 0.001f;
    if (points.empty()) return nullptr;
    btConvexHullComputer computer;
    computer.compute(&points[0].x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);

    // Bullet's own corners are snapped to a grid; the originals are exact.
    std::vector<Vector> corners;
    for (int i = 0; i < computer.vertices.size(); ++i) corners.emplace_back(points[computer.original_vertex_index[i]]);
    std::vector<Face> faces;
    for (int i = 0; i < computer.faces.size(); ++i) {
        if (auto face = faceFrom(computer.edges[computer.faces[i]], corners)) faces.push_back(std::move(*face));
    }
    const auto hull = std::make_shared<Hull>(std::move(corners), std::move(faces));
    // Flat input leaves fewer than four usable faces; growing its extent gives the box some
    // thickness.
    return hull->isSolid() ? hull : box(hull->extent.grown(thinnest));
}

Hull::Hull(std::vector<Vector> allCorners, std::vector<Face> allFaces)
    : corners(std::move(allCorners)), faces(std::move(allFaces)) {
    for (const Vector& corner : corners) {
        extent.include(Vec3{corner});
        center += corner / static_cast<double>(corners.size());
    }
    if (!isSolid()) return;
    const Vector half = extent.halfSize();
    double share = 1;
    for (const Face& face : faces) {
        // Plane distance over the full ellipsoid's reach along the normal; the smallest ratio
        // scales all axes. A cube gives 1; an octahedron with corners at 1 has planes at 0.577 and
        // a reach of 1, so 0.577.
        share = std::min(share, dot(corners[face.corners[0]] - center, face.normal) / length(face.normal * half));
    }
    innerHalfSize = half * std::max(share, 0.0);
}

const Vector& Hull::farthest(const Vector& direction) const {
    const Vector* best = nullptr;
    double greatest = 0;
    for (const Vector& corner : corners) {
        const double reach = dot(corner, direction);
        // The first corner is taken even if its reach is negative, and ties keep the earlier one.
        // The hull needs at least one corner.
        if (best && reach <= greatest) continue;
        best = &corner;
        greatest = reach;
    }
    return *best;
}

std::optional<SurfaceHit> Hull::castRay(const Placement& placement, const Beam& beam, double reach) const {
    const auto hit = isSolid() ? castRayAtSolid(*this, placement, beam)
                               : castRayAtCapsule(placement.toWorld(corners.front()), placement.toWorld(corners.back()),
                                                  placement.radius, beam);
    return hit && hit->distance <= reach ? hit : std::nullopt;
}

}  // namespace taltrove::physics
