/*
 * Places convex hulls in the world as rounded pieces and works out their reach, centre and bounds.
 * A piece is a placement plus a raw pointer to a hull it doesn't own, so world results come from
 * the hull's local corners sent through basis and origin, with the radius added where the rounding
 * counts. Geometry pairs a shared form with a placement, and stays empty when that placement is
 * degenerate.
 */
#include "engine/physics/geometry/Geometry.h"

#include "engine/physics/geometry/Hull.h"

namespace taltrove::physics {

Bounds Placement::enclose(const Bounds& local) const {
    if (local.isEmpty()) return {};
    const Vector middle = toWorld(local.center()), half = local.halfSize();
    // Summing the absolute basis columns gives the box of a turned box without visiting its eight
    // corners: half sizes (1, 2, 3) turned a quarter about y reach (3, 2, 1).
    const Vector reach = abs(basis[0]) * half.x + abs(basis[1]) * half.y + abs(basis[2]) * half.z + radius;
    return {middle - reach, middle + reach};
}

Beam Beam::seenFrom(const Placement& placement) const {
    const Basis toLocal = inverse(placement.basis);
    return {toLocal * (origin - placement.origin), toLocal * direction};
}

Piece Piece::sphere(const Vector& center, double radius) {
    return {{Basis{1}, center, radius}, Hull::point().get()};
}

Piece Piece::capsule(const Vector& from, const Vector& to, double radius) {
    // The segment's ends at y = -0.5 and 0.5 land on `from` and `to`. The other columns are zero,
    // so this basis has no inverse.
    return {{Basis{Vector{0}, to - from, Vector{0}}, (from + to) / 2.0, radius}, Hull::segment().get()};
}

std::optional<Piece> Piece::triangle(const Vector& a, const Vector& b, const Vector& c) {
    constexpr double leastArea = 1e-10;
    const Vector normal = cross(b - a, c - a);
    if (length(normal) < leastArea) return std::nullopt;
    return Piece{{Basis{b - a, c - a, normalize(normal)}, a}, Hull::triangle().get()};
}

Vector Piece::farthest(const Vector& direction) const {
    // Multiplying from the left applies the transposed basis, so the hull compares the same dot
    // products as the world would.
    return toWorld(hull->farthest(direction * basis));
}

Vector Piece::center() const {
    return toWorld(hull->center);
}

double Piece::innerRadius() const {
    const Vector half = hull->innerHalfSize;
    return radius + std::min({half.x * length(basis[0]), half.y * length(basis[1]), half.z * length(basis[2])});
}

Bounds Piece::bounds() const {
    return enclose(hull->extent);
}

Piece Piece::moved(const Vector& offset) const {
    Piece result = *this;
    result.origin += offset;
    return result;
}

Piece Piece::shrunk(double margin) const {
    constexpr double greatestShare = 0.5;
    Piece result = *this;
    result.radius -= std::min(margin, radius * greatestShare);
    if (!hull->isSolid()) return result;
    for (int i = 0; i < 3; ++i) {
        // A world half size of 1 with a margin of 0.1 shrinks to 0.9, but one of 0.1 stops at half
        // instead of vanishing.
        result.basis[i] *= 1 - std::min(margin / (hull->extent.halfSize()[i] * length(basis[i])), greatestShare);
    }
    return result.moved(center() - result.center());
}

Geometry::Geometry(std::shared_ptr<const Form> shape, const Placement& place) : placement(place) {
    constexpr double leastVolume = 1e-18, greatestVolume = 1e18, farthest = 1e9;
    const double volume = std::abs(determinant(place.basis));
    // Mirrored placements pass, as the volume is absolute. A NaN fails the comparisons and leaves
    // the form empty too.
    if (volume > leastVolume && volume < greatestVolume && length(place.origin) + place.radius < farthest) {
        form = std::move(shape);
    }
}

std::optional<Piece> Geometry::convexPiece() const {
    const Hull* hull = form ? form->convexHull() : nullptr;
    if (!hull) return std::nullopt;
    return Piece{placement, hull};
}

bool Geometry::coincidesWith(const Geometry& other) const {
    constexpr double tolerance = 2e-4;
    double difference = distance(placement.origin, other.placement.origin);
    difference += std::abs(placement.radius - other.placement.radius);
    for (int i = 0; i < 3; ++i) difference += distance(placement.basis[i], other.placement.basis[i]);
    return form == other.form && difference < tolerance;
}

Bounds swept(const Bounds& bounds, const Vector& motion) {
    return {bounds.min + glm::min(Vec3{motion}, 0.0f), bounds.max + glm::max(Vec3{motion}, 0.0f)};
}

std::optional<double> castRayAtTriangle(const Beam& beam, const Vector& a, const Vector& b, const Vector& c) {
    constexpr double seam = 1e-9;  // neighbours overlap by this much, so that no ray slips between them
    const Vector normal = cross(b - a, c - a), offset = beam.origin - a;
    // Both are scaled by the normal's length, which cancels in the divisions below. Beams from
    // behind or along the plane leave before anything is divided by zero.
    const double approach = -dot(beam.direction, normal), height = dot(offset, normal);
    if (approach <= 0 || height < 0) return std::nullopt;
    const Vector lever = cross(offset, beam.direction);
    const double u = dot(c - a, lever) / approach, v = -dot(b - a, lever) / approach;
    if (u < -seam || v < -seam || u + v > 1 + seam) return std::nullopt;
    return height / approach;
}

}  // namespace taltrove::physics
