#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Shapes.h"

namespace taltrove::physics {

/// Collisions are worked out in double precision: a bottle is small, and may stand a kilometre from the origin.
using Vector = glm::dvec3;
using Basis = glm::dmat3;

inline const Vector upwards{0, 1, 0};

struct Hull;

/// Where a form lies in the world, and how much it is rounded off all around.
struct Placement {
    Basis basis{1};
    Vector origin{0};
    double radius = 0;

    Vector toWorld(const Vector& point) const { return origin + basis * point; }
    /// Takes the normals of faces to the world, but for their length.
    Basis normalBasis() const { return glm::transpose(inverse(basis)); }
    /// A box in the world around a local one.
    Bounds enclose(const Bounds& local) const;
};

struct Beam {
    Vector origin;
    Vector direction;

    Vector at(double distance) const { return origin + direction * distance; }
    /// The same beam in a placement's space. Distances along it stay the same.
    Beam seenFrom(const Placement& placement) const;
};

struct SurfaceHit {
    double distance;
    Vector point;
    Vector normal;
};

/// Something convex. All that collides is made of these: a sphere is a rounded point, a capsule a rounded segment.
struct Piece : Placement {
    const Hull* hull = nullptr;
    /// A triangle with solid ground beneath it.
    bool isGround = false;

    static Piece sphere(const Vector& center, double radius);
    static Piece capsule(const Vector& from, const Vector& to, double radius);
    /// Clockwise from the front. None if it has no area.
    static std::optional<Piece> triangle(const Vector& a, const Vector& b, const Vector& c);

    /// The corner of the unrounded core that lies farthest along `direction`.
    Vector farthest(const Vector& direction) const;
    Vector center() const;
    /// The radius of a sphere about the centre that fits inside, or a little less.
    double innerRadius() const;
    Bounds bounds() const;
    Piece moved(const Vector& offset) const;
    /// Thinner by about `margin` all around. A triangle stays as it is.
    Piece shrunk(double margin) const;
};

/// A shape in its own space, shared by all colliders that have it.
class Form {
public:
    virtual ~Form() = default;

    virtual Bounds localBounds() const = 0;
    virtual std::optional<SurfaceHit> castRay(const Placement& placement, const Beam& beam, double reach) const = 0;
    /// Appends at least the pieces that reach into `region`.
    virtual void collectPieces(const Placement& placement, const Bounds& region, std::vector<Piece>& pieces) const = 0;
    /// What stands in for it on a simulated body; none if it cannot be on one.
    virtual const Hull* convexHull() const = 0;
    /// Whether it may change size without notice, so that every search has to ask it.
    virtual bool isBoundless() const { return false; }
};

/// A form at its place in the world; or nothing.
class Geometry {
public:
    Geometry() = default;
    /// A placement that squashes the form flat gives nothing.
    Geometry(std::shared_ptr<const Form> form, const Placement& placement);

    explicit operator bool() const { return form != nullptr; }
    Bounds bounds() const { return form ? placement.enclose(form->localBounds()) : Bounds{}; }
    std::optional<SurfaceHit> castRay(const Beam& beam, double reach) const {
        return form->castRay(placement, beam, reach);
    }
    void collectPieces(const Bounds& region, std::vector<Piece>& pieces) const {
        form->collectPieces(placement, region, pieces);
    }
    std::optional<Piece> convexPiece() const;
    /// The same form at the same place, but for rounding errors.
    bool coincidesWith(const Geometry& other) const;

    std::shared_ptr<const Form> form;
    Placement placement;
};

/// All that `bounds` passes through on its way by `motion`.
Bounds swept(const Bounds& bounds, const Vector& motion);
/// How far along the beam it enters the front of a triangle.
std::optional<double> castRayAtTriangle(const Beam& beam, const Vector& a, const Vector& b, const Vector& c);

}  // namespace taltrove::physics
