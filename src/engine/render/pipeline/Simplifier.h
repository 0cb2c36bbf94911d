#pragma once

#include "engine/render/pipeline/MeshForms.h"

namespace taltrove {

/// Coarsens a mesh by drawing the ends of short edges together, wherever the surface hardly moves for it. Vertices keep
/// their normals, colours and texture coordinates, so a bevelled block becomes a sharp one with the same faces.
class Simplifier {
public:
    Simplifier(const MeshForms::Detail& full, const Bounds& bounds);

    /// Goes on from where the last call ended.
    void coarsen(float tolerance);
    int triangleCount() const { return int(triangles.size()); }
    MeshForms::Detail detail(float error) const;

private:
    /// The weighted sum of squared distances to some planes.
    struct Quadric {
        glm::dmat3 square{0};
        glm::dvec3 linear{0};
        double constant = 0, weight = 0;

        void addPlane(Vec3 normal, Vec3 through, double planeWeight);
        Quadric operator+(const Quadric& other) const;
        /// Of the places where it is least, the nearest to `near`.
        Vec3 lowestPoint(Vec3 near) const;
        double meanAt(Vec3 place) const;
    };
    /// All vertices that share a place.
    struct Point {
        Vec3 place;
        std::uint32_t firstVertex;
        Quadric planes;
    };
    struct Triangle {
        std::array<std::uint32_t, 3> vertices, points;
        std::uint32_t subMesh;
    };
    struct Collapse {
        float cost;
        std::uint32_t kept, removed;
        Vec3 place;
    };

    std::vector<std::uint32_t> weld(const std::vector<Vec3>& positions, const Bounds& bounds);
    void measurePlanes();
    std::vector<Collapse> collapsesWithin(float tolerance) const;
    void apply(const std::vector<Collapse>& collapses);

    std::vector<Point> points;
    std::vector<Triangle> triangles;
    std::size_t vertexCount, subMeshCount;
};

}  // namespace taltrove
