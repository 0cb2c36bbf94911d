#pragma once

#include <array>
#include <vector>

#include "engine/math/Random.h"
#include "engine/render/Mesh.h"

namespace taltrove::physics {

/// Cuts meshes into pieces along planes, and closes the cuts with faces in the colour of the surface beside them.
class MeshCutter {
public:
    struct Shard {
        MeshPtr mesh;  ///< about its own middle
        std::vector<MaterialPtr> materials;
        Vec3 center;
    };

    /// Adds a mesh to the whole that is to be cut.
    void add(const Mesh& mesh, const Mat4& placement, const std::vector<MaterialPtr>& materials, Color tint);
    int triangleCount() const { return static_cast<int>(whole.size()); }
    /// Halves the largest piece, roughly, until there are `count`.
    std::vector<Shard> shatter(int count, Random& random);

private:
    struct Vertex {
        Vec3 position, normal;
        Vec2 uv;
        Color color;
    };

    struct Triangle {
        std::array<int, 3> corners;
        int material;
    };

    using Triangles = std::vector<Triangle>;

    /// Where the plane crosses a triangle; these join into the outlines of the cut.
    struct Seam {
        int from, to;
        int material;
    };

    struct Halves {
        Triangles above, below;
        std::vector<Seam> seams;
    };

    Bounds boundsOf(const Triangles& piece) const;
    Halves cut(const Triangles& piece, const Plane& plane);
    void split(Triangle triangle, const Plane& plane, Halves& halves);
    int crossing(int from, int to, const Plane& plane);
    std::vector<Vec3> takeOutline(std::vector<Seam>& seams) const;
    void cap(Halves& halves, Vec3 normal);
    Shard toShard(const Triangles& piece) const;

    std::vector<Vertex> vertices;
    std::vector<MaterialPtr> materials;
    Triangles whole;
};

}  // namespace taltrove::physics
