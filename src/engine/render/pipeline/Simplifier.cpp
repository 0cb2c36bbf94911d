/*
 * Welds vertices into shared points and gives each point a quadric made from the planes of the
 * triangles around it. Coarsening goes in rounds: list the edges cheap enough to collapse,
 * collapse those that share no point, then drop the triangles that lost a corner. Quadrics add up
 * as points merge, so later rounds and calls still measure against the planes of the full mesh.
 * Triangles hold vertex indices beside point indices, which lets the result keep the full mesh's
 * numbering.
 */
#include "engine/render/pipeline/Simplifier.h"

#include <numeric>

namespace taltrove {
namespace {

/// In tolerances. Colours and textures slide along a collapsing edge, so long ones stay even on a flat face.
constexpr float longestEdge = 16;
// A round uses each point at most once, so a chain of short edges needs several rounds to shrink.
constexpr int mostRounds = 4;
constexpr float weldSteps = 1 << 16;  // along the diagonal
constexpr double pullToMiddle = 0.002;

// The smaller index goes into the upper half, so an edge has one key in both directions: 7 to 3
// and 3 to 7 both give 3 << 32 | 7.
std::uint64_t edgeKey(std::uint32_t a, std::uint32_t b) {
    return std::uint64_t(std::min(a, b)) << 32 | std::max(a, b);
}

}  // namespace

// Multiplies out the squared distance (n·p + offset)². The linear part holds half of the middle
// term, which is why meanAt doubles it. The normal must have length one.
void Simplifier::Quadric::addPlane(Vec3 normal, Vec3 through, double planeWeight) {
    const glm::dvec3 n = normal;
    const double offset = -dot(n, glm::dvec3(through));
    square += glm::outerProduct(n, n) * planeWeight;
    linear += n * offset * planeWeight;
    constant += offset * offset * planeWeight;
    weight += planeWeight;
}

Simplifier::Quadric Simplifier::Quadric::operator+(const Quadric& other) const {
    return {square + other.square, linear + other.linear, constant + other.constant, weight + other.weight};
}

// Solves for the place where the gradient is zero. On a flat face the planes alone give a matrix
// without an inverse; the small pull towards `near` cures that and settles the free directions.
// For the plane z = 0 with weight 1 and `near` at (5, 3, 1), x and y stay 5 and 3 while z falls to
// 0.002 / 1.002.
Vec3 Simplifier::Quadric::lowestPoint(Vec3 near) const {
    if (weight <= 0) return near;
    const double pull = pullToMiddle * weight;
    return inverse(square + glm::dmat3(pull)) * (glm::dvec3(near) * pull - linear);
}

double Simplifier::Quadric::meanAt(Vec3 place) const {
    const glm::dvec3 p = place;
    return weight > 0 ? (dot(p, square * p) + 2 * dot(linear, p) + constant) / weight : 0;
}

Simplifier::Simplifier(const MeshForms::Detail& full, const Bounds& bounds)
    : vertexCount(full.positions.size()), subMeshCount(full.subMeshes.size()) {
    const std::vector<std::uint32_t> pointOf = weld(full.positions, bounds);
    for (std::uint32_t subMesh = 0; subMesh < subMeshCount; ++subMesh) {
        const std::vector<std::uint32_t>& indices = full.subMeshes[subMesh];
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
            triangles.push_back({{a, b, c}, {pointOf[a], pointOf[b], pointOf[c]}, subMesh});
        }
    }
    // With nothing to collapse, this only drops triangles that welding has flattened, before
    // measurePlanes would count their edges.
    apply({});
    measurePlanes();
}

std::vector<std::uint32_t> Simplifier::weld(const std::vector<Vec3>& positions, const Bounds& bounds) {
    const float scale = weldSteps / length(bounds.size());
    std::unordered_map<std::uint64_t, std::uint32_t> known(positions.size());
    std::vector<std::uint32_t> pointOf;
    for (const Vec3& position : positions) {
        std::uint64_t key = 0;
        // An axis has at most 65,536 steps, which fits its 20 bits as long as positions lie within
        // the bounds. Places a hair apart may still round to different steps and stay two points.
        for (int i = 0; i < 3; ++i) key = key << 20 | std::uint64_t(roundToInt((position[i] - bounds.min[i]) * scale));
        const auto [entry, isNew] = known.try_emplace(key, std::uint32_t(points.size()));
        // The vertex is not yet in pointOf, so the size of that list is the vertex's own index.
        if (isNew) points.push_back({position, std::uint32_t(pointOf.size())});
        pointOf.push_back(entry->second);
    }
    return pointOf;
}

void Simplifier::measurePlanes() {
    std::unordered_map<std::uint64_t, int> edgeUses(2 * triangles.size());
    for (const Triangle& triangle : triangles)
        for (int i = 0; i < 3; ++i) ++edgeUses[edgeKey(triangle.points[i], triangle.points[(i + 1) % 3])];

    for (const Triangle& triangle : triangles) {
        const auto corner = [&](int i) -> Point& { return points[triangle.points[i % 3]]; };
        const Vec3 spanned = cross(corner(1).place - corner(0).place, corner(2).place - corner(0).place);
        // Twice the triangle's area, which serves as well for a weight, since meanAt divides by
        // the sum of weights.
        const float area = length(spanned);
        if (!(area > 0)) continue;
        for (int i = 0; i < 3; ++i) {
            Point &from = corner(i), &to = corner(i + 1);
            from.planes.addPlane(spanned / area, from.place, area);
            if (edgeUses[edgeKey(triangle.points[i], triangle.points[(i + 1) % 3])] > 1) continue;
            // An open edge is held by a plane that stands on it.
            const Vec3 outwards = glm::normalize(cross(spanned / area, to.place - from.place));
            // Both ends lie on this plane, so a border point can slide along a straight border at
            // no cost but not away from it. Distances are squared, so the plane's facing does not
            // matter.
            for (Point* end : {&from, &to}) end->planes.addPlane(outwards, from.place, area);
        }
    }
}

std::vector<Simplifier::Collapse> Simplifier::collapsesWithin(float tolerance) const {
    const float longest = longestEdge * tolerance;
    std::vector<std::uint64_t> edges;
    for (const Triangle& triangle : triangles) {
        for (int i = 0; i < 3; ++i) {
            const std::uint32_t a = triangle.points[i], b = triangle.points[(i + 1) % 3];
            // At 16 tolerances the slide below alone reaches the squared tolerance, so skipping
            // longer edges loses no collapse.
            if (lengthSquared(points[a].place - points[b].place) < longest * longest) edges.push_back(edgeKey(a, b));
        }
    }
    std::ranges::sort(edges);
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    std::vector<Collapse> collapses;
    for (const std::uint64_t edge : edges) {
        const auto a = std::uint32_t(edge >> 32), b = std::uint32_t(edge);
        const Quadric planes = points[a].planes + points[b].planes;
        const Vec3 place = planes.lowestPoint((points[a].place + points[b].place) * 0.5f);
        const auto error = float(planes.meanAt(place));
        // An edge of 8 tolerances costs 64 / 256, a quarter of the squared tolerance, and leaves
        // three quarters for the error.
        const float slide = lengthSquared(points[a].place - points[b].place) / (longestEdge * longestEdge);
        if (error + slide < tolerance * tolerance) collapses.push_back({error + slide, a, b, place});
    }
    std::ranges::stable_sort(collapses, {}, &Collapse::cost);
    return collapses;
}

void Simplifier::apply(const std::vector<Collapse>& collapses) {
    std::vector<std::uint32_t> successor(points.size());
    std::iota(successor.begin(), successor.end(), 0);
    std::vector<bool> isTouched(points.size());
    for (const auto& [cost, kept, removed, place] : collapses) {
        // The cheaper collapse comes first and wins; the other was reckoned from a point that has
        // now changed. This also keeps successors one step deep, as no kept point is removed in
        // the same round.
        if (isTouched[kept] || isTouched[removed]) continue;
        isTouched[kept] = isTouched[removed] = true;
        points[kept] = {place, points[kept].firstVertex, points[kept].planes + points[removed].planes};
        successor[removed] = kept;
    }
    for (Triangle& triangle : triangles)
        for (std::uint32_t& point : triangle.points) point = successor[point];
    std::erase_if(triangles, [](const Triangle& triangle) {
        const auto [a, b, c] = triangle.points;
        return a == b || b == c || c == a;
    });
}

void Simplifier::coarsen(float tolerance) {
    for (int round = 0; round < mostRounds; ++round) {
        const std::vector<Collapse> collapses = collapsesWithin(tolerance);
        if (collapses.empty()) return;
        apply(collapses);
    }
}

// Vertices that no triangle uses any more keep their slots, so the indices still fit the full
// mesh's other vertex data.
MeshForms::Detail Simplifier::detail(float error) const {
    MeshForms::Detail result{error, std::vector<Vec3>(vertexCount), decltype(result.subMeshes)(subMeshCount)};
    result.leaders.resize(vertexCount);
    for (const Triangle& triangle : triangles) {
        for (int i = 0; i < 3; ++i) {
            result.positions[triangle.vertices[i]] = points[triangle.points[i]].place;
            result.leaders[triangle.vertices[i]] = points[triangle.points[i]].firstVertex;
            result.subMeshes[triangle.subMesh].push_back(triangle.vertices[i]);
        }
    }
    return result;
}

}  // namespace taltrove
