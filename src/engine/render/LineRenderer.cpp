/*
 * Builds camera-facing bands out of world-space paths. `draw` asks the derived class for its path,
 * places two vertices at each point and joins neighbouring pairs with quads. A line's path is its
 * given points; a trail's is put together from timed marks that `onLateFrame` lays down and lets
 * expire.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/pipeline/DrawList.h"
#include "engine/scene/Clock.h"

namespace taltrove {
namespace {

/// A thinner band would break up into dots, so it is widened and faded instead.
constexpr float leastPixelsWide = 1.2f;

float lengthOf(const std::vector<Vec3>& points) {
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) total += distance(points[i - 1], points[i]);
    return total;
}

}  // namespace

Bounds RibbonRenderer::bounds() const {
    Bounds box;
    for (const Vec3& point : path()) box.include(point);
    return box.isEmpty() ? box : box.grown(std::max(startWidth, endWidth));
}

void RibbonRenderer::draw(DrawList& list, const Bounds& where) {
    std::vector<Vec3> points = path();
    // Equal neighbours would give a segment without direction. A trail can have them, as its
    // newest mark may lie right at the object.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 2 || !material()) return;

    const Viewer& viewer = list.viewer();
    gl::Geometry& geometry = list.scratchGeometry();
    const float total = lengthOf(points);
    float covered = 0;
    for (std::uint32_t i = 0; i < points.size(); ++i) {
        const Vec3 here = points[i], before = points[i > 0 ? i - 1 : i];
        const Vec3 after = points[i + 1 < points.size() ? i + 1 : i];
        covered += distance(before, here);
        const float u = progress(0, total, covered);
        const float width = blend(startWidth, endWidth, u);
        const float drawnWidth = std::max(width, leastPixelsWide / viewer.pixelsPerMetre(distance(here, viewer.eye)));
        const Color color = blend(startColor, endColor, u);
        // A band that should be 0.6 pixels wide is drawn 1.2 wide at half its alpha.
        const Pixel faded = Pixel::from(color.withAlpha(color.a * progress(0, drawnWidth, width)));
        // Summing unit directions halves the turn at a corner, however unequal the two segments
        // are in length.
        const Vec3 along = normalized(here - before) + normalized(after - here);
        const Vec3 across = normalized(cross(along, viewer.eye - here)) * (drawnWidth / 2);
        geometry.vertices.push_back({.position = here - across, .uv = {u, 0}, .color = faded});
        geometry.vertices.push_back({.position = here + across, .uv = {u, 1}, .color = faded});
        // Point i owns vertices 2i and 2i + 1, so at i = 1 the quad runs round 0, 1, 3, 2.
        if (i > 0) geometry.addQuad(2 * i - 2, 2 * i - 1, 2 * i + 1, 2 * i);
    }
    list.addCards(geometry, *material(), {Mat4(1), where, tint, &properties});
}

std::vector<Vec3> LineRenderer::path() const {
    std::vector<Vec3> inWorld = points;
    if (!isInWorldSpace)
        for (Vec3& point : inWorld) point = transform().pointToWorld(point);
    return inWorld;
}

void TrailRenderer::onEnable() {
    RibbonRenderer::onEnable();
    // The way before a pause is dropped, or the band would leap from there to here.
    marks = {{transform().position(), Clock::preciseNow()}};
}

void TrailRenderer::onLateFrame() {
    const double now = Clock::preciseNow();
    const Vec3 here = transform().position();
    if (marks.empty() || distance(marks.back().position, here) >= spacing) marks.push_back({here, now});
    // One expired mark stays, for the tail to shrink away from.
    while (marks.size() > 1 && marks[1].time < now - duration) marks.erase(marks.begin());
}

std::vector<Vec3> TrailRenderer::path() const {
    const double oldest = Clock::preciseNow() - duration;
    Mark newer{transform().position(), Clock::preciseNow()};
    std::vector<Vec3> points{newer.position};
    for (auto mark = marks.rbegin(); mark != marks.rend() && newer.time > oldest; newer = *mark++) {
        // With a duration of 0.5 at time 10, marks at 9.6 and 9.4 lie on either side of 9.5, so
        // the band ends halfway between them and shrinks smoothly rather than mark by mark.
        const double share = mark->time < oldest ? (newer.time - oldest) / (newer.time - mark->time) : 1;
        points.push_back(blend(newer.position, mark->position, float(share)));
    }
    return points;
}

}  // namespace taltrove
