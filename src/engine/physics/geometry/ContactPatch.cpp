#include "engine/physics/geometry/ContactPatch.h"

#include "engine/physics/geometry/Hull.h"
#include "engine/physics/geometry/Separation.h"

namespace taltrove::physics {
namespace {

/// The normal is found between pieces shrunk by this much. Resting pieces then stay apart, where it is cheap and exact.
constexpr double skin = 0.001;
/// The least cosine between a face's normal and the contact's for the face to carry the contact.
constexpr double faceAlignment = 0.98;

using Point = ContactPatch::Point;
using Polygon = std::vector<Vector>;

/// The side that a piece turns to a direction: a face, or the whole core of a sphere or capsule.
struct Side {
    Side(const Piece& piece, const Vector& direction) : piece(piece) {
        if (piece.hull->faces.empty()) return;
        const Basis toWorld = piece.normalBasis();
        for (const Hull::Face& candidate : piece.hull->faces) {
            const Vector outwards = normalize(toWorld * candidate.normal);
            if (dot(outwards, direction) <= alignment) continue;
            face = &candidate;
            normal = outwards;
            alignment = dot(outwards, direction);
        }
    }

    Polygon outline() const {
        Polygon polygon;
        if (face) {
            for (int corner : face->corners) polygon.push_back(piece.hull->corners[corner]);
        } else {
            polygon = piece.hull->corners;
        }
        for (Vector& corner : polygon) corner = piece.toWorld(corner);
        return polygon;
    }

    /// Corners of neighbouring faces that reach about as far along `direction`; a rough shape stands on them too.
    Polygon cornersBeside(const Vector& direction) const {
        Polygon corners;
        if (!face) return corners;
        const Vector local = direction * piece.basis;
        const double least = dot(piece.hull->farthest(local), local) - skin / 2;
        for (int i = 0; i < std::ssize(piece.hull->corners); ++i) {
            if (dot(piece.hull->corners[i], local) < least || std::ranges::count(face->corners, i) > 0) continue;
            corners.push_back(piece.toWorld(piece.hull->corners[i]));
        }
        return corners;
    }

    const Piece& piece;
    const Hull::Face* face = nullptr;
    Vector normal{0};
    double alignment = -1;
};

/// Keeps what lies on the inner side of a plane.
void clip(Polygon& polygon, const Vector& onPlane, const Vector& inwards) {
    const auto depthOf = [&](const Vector& point) { return dot(point - onPlane, inwards); };
    if (std::ranges::all_of(polygon, [&](const Vector& point) { return depthOf(point) >= 0; })) return;
    Polygon kept;
    kept.reserve(polygon.size() + 1);
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vector &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
        const double fromDepth = depthOf(from), toDepth = depthOf(to);
        if (fromDepth >= 0) kept.push_back(from);
        const bool isWayBack = polygon.size() == 2 && i == 1;
        if (fromDepth * toDepth < 0 && !isWayBack) kept.push_back(mix(from, to, fromDepth / (fromDepth - toDepth)));
    }
    polygon = std::move(kept);
}

/// The corners of `guest` over the face of `host` and near enough to it, each placed on that face.
std::vector<Point> pointsOnFace(const Side& host, const Side& guest, double margin) {
    const Polygon face = host.outline();
    Vector middle{0};
    for (const Vector& corner : face) middle += corner / static_cast<double>(face.size());
    // What only grazes the rim of a solid's face passes it by.
    const double rim = host.piece.hull->isSolid() && guest.face ? skin / 2 : 0;

    Polygon over = guest.outline(), beside = guest.cornersBeside(-host.normal);
    for (size_t i = 0; i < face.size(); ++i) {
        const Vector across = normalize(cross(host.normal, face[(i + 1) % face.size()] - face[i]));
        const Vector inwards = dot(middle - face[i], across) < 0 ? -across : across;
        clip(over, face[i] + inwards * rim, inwards);
        std::erase_if(beside, [&](const Vector& corner) { return dot(corner - face[i], inwards) < rim; });
    }
    over.insert(over.end(), beside.begin(), beside.end());
    std::vector<Point> points;
    for (const Vector& corner : over) {
        const double height = dot(corner - middle, host.normal), gap = height - guest.piece.radius;
        if (gap < margin) points.push_back({corner - host.normal * height, gap});
    }
    return points;
}

/// Keeps the deepest point and those that span the greatest area with it.
void thinOut(std::vector<Point>& points, const Vector& normal) {
    if (points.size() <= ContactPatch::mostPoints) return;
    const auto bringForward = [&](int place, auto merit) {
        std::swap(points[place], *std::ranges::max_element(points.begin() + place, points.end(), {}, merit));
    };
    const auto fromFirst = [&](const Point& point) { return point.position - points[0].position; };
    const auto sideways = [&](const Point& point) {
        return dot(cross(fromFirst(points[1]), fromFirst(point)), normal);
    };
    // Among points that are about as deep, the same one wins from step to step.
    const Vector tieBreak = Vector{0.8, 0.5, 0.3} * 0.01;
    bringForward(0, [&](const Point& point) { return dot(point.position, tieBreak) - point.gap; });
    bringForward(1, [&](const Point& point) { return length(fromFirst(point)); });
    bringForward(2, sideways);
    bringForward(3, [&](const Point& point) { return -sideways(point); });
    points.resize(ContactPatch::mostPoints);
}

}  // namespace

std::optional<ContactPatch> findContactPatch(const Piece& own, const Piece& other, double margin) {
    const std::optional<Separation> found = separation(own.shrunk(skin), other.shrunk(skin));
    if (!found || found->gap > margin + 4 * skin) return std::nullopt;

    ContactPatch patch{found->normal};
    std::vector<Point> points;
    const Side ownSide(own, -found->normal), otherSide(other, found->normal);
    constexpr double preference = 1e-4;  // for the other's face, so that the choice does not flicker
    if (otherSide.alignment > std::max(faceAlignment, ownSide.alignment - preference)) {
        points = pointsOnFace(otherSide, ownSide, margin);
        if (!points.empty()) patch.normal = otherSide.normal;
    } else if (ownSide.alignment > faceAlignment) {
        points = pointsOnFace(ownSide, otherSide, margin);
        if (!points.empty()) patch.normal = -ownSide.normal;
        for (Point& point : points) point.position -= patch.normal * point.gap;
    }

    const Point nearest{found->point, found->gap - skin / 2};
    const bool isMissed = std::ranges::all_of(points, [&](const Point& point) { return point.gap > found->gap; });
    if (isMissed && found->isOnOther && nearest.gap < skin / 4) points.push_back(nearest);
    if (points.empty()) return std::nullopt;

    thinOut(points, patch.normal);
    for (const Point& point : points) patch.points[patch.count++] = point;
    return patch;
}

}  // namespace taltrove::physics
