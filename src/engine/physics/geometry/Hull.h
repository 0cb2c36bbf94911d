#pragma once

#include "engine/physics/geometry/Geometry.h"

namespace taltrove::physics {

/// A convex form: a point, a segment, a triangle or a solid.
struct Hull final : Form {
    using Shared = std::shared_ptr<const Hull>;

    struct Face {
        Vector normal;
        std::vector<int> corners;  // in order around it
    };

    static const Shared& point();
    /// Of length 1, along y, about the origin.
    static const Shared& segment();
    /// From the origin to 1 on x and on y.
    static const Shared& triangle();
    /// Of edge 1, about the origin.
    static const Shared& cube();
    /// The solid around the points; a thin box if they are flat, and none if there are none.
    static Shared around(const std::vector<Vec3>& points);

    Hull(std::vector<Vector> corners, std::vector<Face> faces);

    bool isSolid() const { return faces.size() >= 4; }
    const Vector& farthest(const Vector& direction) const;

    Bounds localBounds() const override { return extent; }
    std::optional<SurfaceHit> castRay(const Placement& placement, const Beam& beam, double reach) const override;
    void collectPieces(const Placement& placement, const Bounds&, std::vector<Piece>& pieces) const override {
        pieces.push_back({placement, this});
    }
    const Hull* convexHull() const override { return this; }

    std::vector<Vector> corners;
    std::vector<Face> faces;
    Bounds extent;
    Vector center{0};
    /// The half axes of an ellipsoid about the centre that fits inside.
    Vector innerHalfSize{0};
};

}  // namespace taltrove::physics
