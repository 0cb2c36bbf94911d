/*
 * Breaks gathered meshes into shards whose cut surfaces are filled in. Meshes are first added to
 * one list of placed vertices and triangles; shattering then keeps halving the largest chunk by a
 * random plane, and at the end gives each chunk a mesh of its own about its centre. A cut splits
 * the triangles it crosses, records each crossing as a directed seam, joins the seams into
 * outlines and caps both halves with them. All chunks index the same vertex list, which only grows
 * meanwhile: indices stay good, but references into it may not.
 */
#include "engine/physics/geometry/MeshCutter.h"

#include <numeric>

namespace taltrove::physics {
namespace {

/// Ends of seams this near to each other are one point.
constexpr float weld = 1e-5f;
/// A fresh break is a little darker than the surface.
constexpr float cutShade = 0.8f;

template <class T>
T valueOr(const std::vector<T>& values, size_t index, T fallback) {
    return index < values.size() ? values[index] : fallback;
}

/// Through the middle, roughly across the longest side, so that pieces come out chunky.
Plane cuttingPlane(const Bounds& bounds, Random& random) {
    const Vec3 size = bounds.size();
    Vec3 normal = random.inSphere() * 0.7f;
    // The longest axis gets the full 1 and so outweighs the random tilt. With no single longest
    // side the choice falls to y or z; a cube is cut across z.
    normal[size.x > std::max(size.y, size.z) ? 0 : size.y > size.z ? 1 : 2] = 1;
    return Plane::through(bounds.center() + random.inSphere() * size * 0.15f, normalized(normal));
}

/// Fills an outline by clipping off one convex corner after another. Each triangle faces along `normal`.
std::vector<std::array<int, 3>> triangulate(const std::vector<Vec3>& outline, Vec3 normal) {
    // Turns the outline so that the normal lies along the third axis, which can then be dropped.
    // The second direction is switched for steep normals so that the two are never parallel.
    const Quat flatten = glm::conjugate(facing(normal, std::abs(normal.y) < 0.9f ? axis::up : axis::right));
    std::vector<Vec2> flat;
    for (Vec3 point : outline) flat.emplace_back(flatten * (point - outline[0]));
    const auto turn = [&](int a, int b, int c) {
        // Twice the signed area of the triangle, positive when it turns counterclockwise.
        const Vec2 u = flat[b] - flat[a], v = flat[c] - flat[a];
        return u.x * v.y - u.y * v.x;
    };
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);

    float area = 0;
    for (size_t i = 2; i < left.size(); ++i) area += turn(0, left[i - 1], left[i]);
    if (area <= 0) return {};  // the rim of a hole, which the outline around it covers

    std::vector<std::array<int, 3>> triangles;
    for (size_t at = 0, misses = 0; left.size() >= 3; at = (at + 1) % left.size()) {
        const int a = left[(at + left.size() - 1) % left.size()], b = left[at], c = left[(at + 1) % left.size()];
        const auto isInside = [&](int p) {
            // A corner on the new edge from c to a blocks the clip, while one on the two existing
            // edges does not.
            return turn(a, b, p) > 0 && turn(b, c, p) > 0 && turn(c, a, p) >= 0 && p != a && p != c;
        };
        const bool isEar = turn(a, b, c) >= 0 && std::ranges::none_of(left, isInside);
        // After a full round without an ear the next corner is clipped anyway, so the loop always
        // ends. Such a clip doesn't reset the count, and clipping goes on at once until a real ear
        // turns up.
        if (!isEar && ++misses <= left.size()) continue;  // a tangled outline has no ears, and is filled regardless
        triangles.push_back({a, b, c});
        left.erase(left.begin() + at);
        if (isEar) misses = 0;
    }
    return triangles;
}

}  // namespace

void MeshCutter::add(const Mesh& mesh, const Mat4& placement, const std::vector<MaterialPtr>& looks, Color tint) {
    if (looks.empty()) return;
    // Indices within a mesh start at 0, so they are offset past the vertices of meshes added
    // before.
    const int first = static_cast<int>(vertices.size());
    const Mat3 forNormals = glm::transpose(inverse(Mat3{placement}));
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        vertices.push_back({transformPoint(placement, mesh.positions[i]),
                            normalized(forNormals * valueOr(mesh.normals, i, axis::up)), valueOr(mesh.uvs, i, Vec2{0}),
                            valueOr(mesh.colors, i, colors::white) * tint});
    }
    // Mirroring turns triangles inside out; reading their corners backwards turns them back.
    const bool isMirrored = determinant(Mat3{placement}) < 0;
    for (int part = 0; part < mesh.subMeshCount(); ++part) {
        // Parts beyond the last look share it. Equal materials from different meshes get one
        // index, so they end up in one submesh.
        const MaterialPtr look = valueOr(looks, part, looks.back());
        const int material = static_cast<int>(std::ranges::find(materials, look) - materials.begin());
        if (material == std::ssize(materials)) materials.push_back(look);
        const std::span<const std::uint32_t> indices = mesh.subMeshIndices(part);
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const auto corner = [&](int n) { return first + static_cast<int>(indices[i + (isMirrored ? 2 - n : n)]); };
            whole.push_back({{corner(0), corner(1), corner(2)}, material});
        }
    }
}

std::vector<MeshCutter::Shard> MeshCutter::shatter(int count, Random& random) {
    struct Chunk {
        Triangles triangles;
        Bounds bounds;
    };
    std::vector<Chunk> chunks;
    const auto keep = [&](Triangles piece) {
        const Bounds bounds = boundsOf(piece);
        if (!piece.empty()) chunks.push_back({std::move(piece), bounds});
    };
    keep(whole);
    // Each cut replaces one chunk with at most two, so a count of 4 takes three cuts and gives up
    // to 4 shards, or fewer where a half came out empty.
    for (int cuts = 1; cuts < count && !chunks.empty(); ++cuts) {
        const auto largest =
            std::ranges::max_element(chunks, {}, [](const Chunk& c) { return length(c.bounds.size()); });
        // Has to be done before the erase, since `largest` points into the chunks and both erasing
        // and keeping invalidate it.
        Halves halves = cut(largest->triangles, cuttingPlane(largest->bounds, random));
        chunks.erase(largest);
        keep(std::move(halves.above));
        keep(std::move(halves.below));
    }
    std::vector<Shard> shards;
    for (const Chunk& chunk : chunks) shards.push_back(toShard(chunk.triangles));
    return shards;
}

Bounds MeshCutter::boundsOf(const Triangles& piece) const {
    Bounds bounds;
    for (const Triangle& triangle : piece) {
        for (int corner : triangle.corners) bounds.include(vertices[corner].position);
    }
    return bounds;
}

MeshCutter::Halves MeshCutter::cut(const Triangles& piece, const Plane& plane) {
    Halves halves;
    for (const Triangle& triangle : piece) split(triangle, plane, halves);
    cap(halves, plane.normal);
    return halves;
}

void MeshCutter::split(Triangle triangle, const Plane& plane, Halves& halves) {
    // A corner exactly on the plane counts as below, so each corner has one definite side.
    const auto isAbove = [&](int corner) { return plane.distanceTo(vertices[corner].position) > 0; };
    const auto cornersAbove = std::ranges::count_if(triangle.corners, isAbove);
    if (cornersAbove % 3 == 0) {
        (cornersAbove > 0 ? halves.above : halves.below).push_back(triangle);
        return;
    }
    // The corner that is alone on its side goes first.
    const bool isTipAbove = cornersAbove == 1;
    // Rotating, unlike swapping, keeps the winding, so the three triangles made from this one face
    // the same way as it did.
    std::ranges::rotate(triangle.corners, std::ranges::find(triangle.corners, isTipAbove, isAbove));
    const auto [tip, second, third] = triangle.corners;
    const int out = crossing(tip, second, plane), in = crossing(third, tip, plane), material = triangle.material;
    (isTipAbove ? halves.above : halves.below).push_back({{tip, out, in}, material});
    Triangles& base = isTipAbove ? halves.below : halves.above;
    base.push_back({{out, second, third}, material});
    base.push_back({{out, third, in}, material});
    // The seam runs the way the upper half's new edge does, whichever side the tip is on. That
    // lets the seams of neighbouring triangles join end to start.
    halves.seams.push_back(isTipAbove ? Seam{out, in, material} : Seam{in, out, material});
}

int MeshCutter::crossing(int from, int to, const Plane& plane) {
    // Always measured from below, so that the two triangles on an edge get the very same point.
    if (plane.distanceTo(vertices[from].position) > 0) std::swap(from, to);
    // Copies, because the push below may move the whole list. One end is above and the other
    // isn't, so their distances differ: -1 and 3 put the crossing a quarter of the way along.
    const Vertex a = vertices[from], b = vertices[to];
    const float share = progress(plane.distanceTo(a.position), plane.distanceTo(b.position), 0);
    vertices.push_back({blend(a.position, b.position, share), normalized(blend(a.normal, b.normal, share)),
                        blend(a.uv, b.uv, share), blend(a.color, b.color, share)});
    return static_cast<int>(vertices.size()) - 1;
}

/// Follows seams from the last one on, until the outline closes or, on an open mesh, breaks off.
std::vector<Vec3> MeshCutter::takeOutline(std::vector<Seam>& seams) const {
    std::vector<Vec3> outline;
    for (auto seam = seams.end() - 1;;) {
        outline.push_back(vertices[seam->from].position);
        const Vec3 end = vertices[seam->to].position;
        *seam = seams.back();
        // The last seam fills the gap, as order doesn't matter. `seam` may now point past the end
        // and must be found anew, which is why `end` was copied first.
        seams.pop_back();
        if (end == outline.front()) return outline;
        const auto gapTo = [&](const Seam& next) { return lengthSquared(vertices[next.from].position - end); };
        seam = std::ranges::min_element(seams, {}, gapTo);
        // The check for the end comes first, since there is no seam to measure once all are used
        // up. An open outline gets its last point here, and the fill closes it with a straight
        // line.
        if (seam == seams.end() || gapTo(*seam) > weld * weld) {
            outline.push_back(end);
            return outline;
        }
    }
}

void MeshCutter::cap(Halves& halves, Vec3 normal) {
    while (!halves.seams.empty()) {
        const Seam sample = halves.seams.back();
        const Vertex look = vertices[sample.from];
        const std::vector<Vec3> outline = takeOutline(halves.seams);
        // The outline is stored twice because the two caps need opposite normals: with 100
        // vertices and 5 points, `lower` is 100 and `upper` 105. The loop below must therefore add
        // the side along `normal` first.
        const int lower = static_cast<int>(vertices.size()), upper = lower + static_cast<int>(outline.size());
        for (Vec3 side : {normal, -normal}) {
            for (Vec3 point : outline) vertices.push_back({point, side, look.uv, look.color.shaded(cutShade)});
        }
        for (const auto& [a, b, c] : triangulate(outline, normal)) {
            halves.below.push_back({{lower + a, lower + b, lower + c}, sample.material});
            // Reversed, so that the upper half's cap faces down, out of that half.
            halves.above.push_back({{upper + c, upper + b, upper + a}, sample.material});
        }
    }
}

MeshCutter::Shard MeshCutter::toShard(const Triangles& piece) const {
    constexpr std::uint32_t unused = ~0u;
    Shard shard{std::make_shared<Mesh>(), {}, boundsOf(piece).center()};
    Mesh& mesh = *shard.mesh;
    std::vector<std::uint32_t> renumbered(vertices.size(), unused);
    const auto addCorner = [&](int corner) {
        if (renumbered[corner] == unused) {
            renumbered[corner] = static_cast<std::uint32_t>(mesh.positions.size());
            // Relative to the shard's centre, so the mesh has to be placed there to appear where
            // it broke off.
            mesh.positions.push_back(vertices[corner].position - shard.center);
            mesh.normals.push_back(vertices[corner].normal);
            mesh.uvs.push_back(vertices[corner].uv);
            mesh.colors.push_back(vertices[corner].color);
        }
        mesh.indices.push_back(renumbered[corner]);
    };
    for (int material = 0; material < std::ssize(materials); ++material) {
        const auto first = static_cast<std::uint32_t>(mesh.indices.size());
        for (const Triangle& triangle : piece) {
            if (triangle.material == material) std::ranges::for_each(triangle.corners, addCorner);
        }
        // Materials this piece doesn't use get no submesh, which keeps `subMeshes` and the shard's
        // materials in step: the n-th of one belongs to the n-th of the other.
        if (mesh.indices.size() == first) continue;
        mesh.subMeshes.push_back({first, static_cast<std::uint32_t>(mesh.indices.size()) - first});
        shard.materials.push_back(materials[material]);
    }
    return shard;
}

}  // namespace taltrove::physics
