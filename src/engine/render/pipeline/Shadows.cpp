/*
 * Keeps the sun's shadows in depth maps that hold two squares side by side, a fine one near the
 * focus and a wide one. `resting` has the depth of things that stand still, and `live` is a copy
 * of it with the movers drawn on top. Each update wipes out the last movers by copying from
 * `resting`, scrolls or redraws what the focus or sun has changed, then draws the movers anew.
 * `lookupFrom` describes the result for shaders, and `ready` tells whether there is one.
 */
#include "engine/render/pipeline/Shadows.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/gl/Program.h"
#include "engine/render/pipeline/Batches.h"
#include "engine/render/pipeline/ViewBlock.h"
#include "engine/scene/Clock.h"

namespace taltrove {
namespace {

constexpr int edge = 1536;          // texels of one square
// With a reach of 100, the fine square has a radius of 20 and texels of about 0.026, the wide one
// texels of 0.13.
constexpr float fineShare = 0.2f;   // of the wide square's radius
constexpr float slack = 0.22f;      // of its radius, the focus may stray from a square's centre
constexpr float depthRadius = 320;  // metres along the rays, each way
constexpr float sunStep = 0.12f;    // degrees that the sun turns before its shadows follow
constexpr float sunLeap = 3;        // degrees that they follow at once
constexpr int framesBetweenSteps = 5;
constexpr std::size_t mostAreasKeptApart = 24;

}  // namespace

Shadows& Shadows::current() {
    static Shadows shadows;
    return shadows;
}

void Shadows::bindMap(bool hasShadows) {
    blank.allocate(DepthMap::standInSize);
    glActiveTexture(GL_TEXTURE0 + gl::shadowUnit);
    glBindTexture(GL_TEXTURE_2D, (hasShadows ? live : blank).texture.id());
}

void Shadows::update(Vec3 focus, LayerMask casters) {
    const Light* sun = Lighting::sun();
    const float reach = Environment::current().shadowDistance;
    if (!sun || !sun->castsShadows || sun->shadowStrength <= 0 || reach <= 0) return forget();
    for (DepthMap* map : {&resting, &live}) map->allocate({2 * edge, edge});

    // Depth drawn with another mask holds the wrong casters, so none of it can be kept.
    if (std::exchange(mask, casters) != casters) forget();
    // Must come first, since the squares are placed in the space of `toSun`.
    const bool hasTurned = followSun(sun->transform().rotation(), focus);
    squares[1].left = edge;
    for (Square& square : squares) refresh(square, focus, square.left == 0 ? reach * fineShare : reach, hasTurned);
    // After `refresh`, which still needs the areas of the last movers; this replaces them.
    for (Square& square : squares) drawMovers(square);
    glFlush();  // the device can draw them while the picture is being gathered
    ready = true;
}

bool Shadows::followSun(const Quat& sun, Vec3 focus) {
    const Vec3 rays = sun * axis::forward;
    // The distance between two unit vectors stands in for the angle, which is close enough at a
    // few degrees.
    const float turn = degrees(distance(rays, direction));
    const bool isDue = turn > sunLeap || (turn > sunStep && Clock::frame() - turnedInFrame >= framesBetweenSteps);
    // The view starts at the focus and reaches 320 either way, so it is made afresh once the focus
    // has drifted 80 along the rays.
    const bool isTooDeep = std::abs(transformPoint(toSun, focus).z) > depthRadius / 4;
    if (ready && !isDue && !isTooDeep) return false;
    direction = rays;
    turnedInFrame = Clock::frame();
    // Rays that are nearly vertical need another up direction, as the usual one would be parallel
    // to them.
    toSun = viewFrom(focus, facing(rays, std::abs(rays.y) < 0.999f ? axis::up : axis::forward));
    return true;
}

void Shadows::refresh(Square& square, Vec3 focus, float radius, bool hasTurned) {
    const Vec2 place = transformPoint(toSun, focus);
    const float texel = 2 * radius / edge, stray = distance(place, square.center);
    const Vec2 center = glm::round(place / texel) * texel;  // whole texels, so that no edge crawls
    // Written as `!(stray < radius)` to catch NaN too. Beyond this point a scroll moves at most
    // half the square, 768 texels, so at least half of it each way can be kept.
    if (hasTurned || square.radius != radius || !(stray < radius)) {
        square.center = center;
        square.radius = radius;
        return redrawResting(square, {IVec2(0), IVec2(edge)});
    }
    // A fine square of radius 20 stays put until the focus is 4.4 from its centre. Until then,
    // copying back under the last movers is enough.
    if (stray < slack * radius)
        for (const Area& area : square.movers) restore(square, area);
    else
        scroll(square, glm::round((center - std::exchange(square.center, center)) / texel));
    // After any scroll, because `areaOf` depends on the square's centre.
    for (const Bounds& changed : Stage::current().changedPlaces()) redrawResting(square, areaOf(square, changed));
}

void Shadows::scroll(const Square& square, IVec2 texels) {
    // `kept` is where the old picture lands. A shift of (300, 0) copies columns 300 to 1536 to 0
    // to 1236, leaving 1236 to 1536 to be redrawn.
    const Area kept{glm::max(-texels, 0), edge - glm::max(texels, 0)};
    // Goes by way of `live`, because a blit within one map with overlapping areas is undefined.
    // This also leaves `live` scrolled and free of movers.
    copy(square, resting, {kept.min + texels, kept.max + texels}, live, kept.min);
    copy(square, live, kept, resting, kept.min);
    // The side strips take the full height and the other two just the width between them, so no
    // corner is drawn twice.
    redrawResting(square, {{0, 0}, {kept.min.x, edge}});
    redrawResting(square, {{kept.max.x, 0}, {edge, edge}});
    redrawResting(square, {{kept.min.x, 0}, {kept.max.x, kept.min.y}});
    redrawResting(square, {{kept.min.x, kept.max.y}, {kept.max.x, edge}});
}

Shadows::Area Shadows::areaOf(const Square& square, const Bounds& box) const {
    const Bounds seen = box.transformed(toSun);
    const auto texel = [&](Vec2 place, float margin) {
        const Vec2 share = (place - square.center) / (2 * square.radius) + 0.5f;
        // Clamping leaves a box beyond the square with an area of no width or height. The square's
        // centre falls on texel 768, before the margin.
        return glm::clamp(IVec2(truncateToInt(share.x * edge + margin), truncateToInt(share.y * edge + margin)), 0,
                          edge);
    };
    constexpr float margin = 4;  // coarse forms bulge a little
    return {texel(seen.min, -margin), texel(seen.max, margin)};
}

bool Shadows::shadowsOnlyInFine(const Bounds& box) const {
    const auto& [fine, wide] = squares;
    // Lookups turn to the wide square at 0.99 of the fine one's half. A wide texel, several fine ones across, is
    // blurred with its neighbours, lifted off the surface and grown by the margin of `areaOf`.
    const float border = 0.005f + 8 * wide.radius / fine.radius / edge;
    const Bounds seen = box.transformed(toSun);
    const auto share = [&](Vec2 place) { return (place - fine.center) / (2 * fine.radius) + 0.5f; };
    const Vec2 low = share(seen.min), high = share(seen.max);
    return fine.radius > 0 && glm::all(glm::greaterThanEqual(low, Vec2(border))) &&
           glm::all(glm::lessThanEqual(high, Vec2(1 - border)));
}

Viewer Shadows::viewerOf(const Square& square, const Area& area) const {
    // The reverse of `areaOf`: texel 0 is the centre less the radius, 768 the centre. Projecting
    // just the area makes its texels match those of the whole square.
    const auto place = [&](IVec2 texel) { return square.center + (Vec2(texel) * (2.f / edge) - 1.f) * square.radius; };
    const Vec2 min = place(area.min), max = place(area.max);
    Viewer viewer(toSun, glm::orthoLH_NO(min.x, max.x, min.y, max.y, -depthRadius, depthRadius), area.max - area.min,
                  mask);
    viewer.isSun = true;
    return viewer;
}

// Ends by copying to `live`, so that the two maps agree wherever no mover is drawn.
void Shadows::redrawResting(const Square& square, const Area& area) {
    if (area.isEmpty()) return;
    const Viewer viewer = viewerOf(square, area);
    const Lighting none;
    DrawList list(viewer, none);
    Stage::current().draw(list, Stage::Among::Resting);
    draw(resting, square, area, list);
    restore(square, area);
}

void Shadows::drawMovers(Square& square) {
    const Area whole{IVec2(0), IVec2(edge)};
    const Viewer viewer = viewerOf(square, whole);
    std::vector<Seat*> movers = Stage::current().seenBy(viewer, Stage::Among::Movers);
    // The wide square skips movers whose shadows are looked up in the fine one alone.
    if (&square != &squares[0])
        std::erase_if(movers, [&](const Seat* seat) { return shadowsOnlyInFine(seat->bounds); });
    square.movers.clear();
    for (const Seat* seat : movers) {
        const Area area = areaOf(square, seat->bounds);
        if (square.movers.size() < mostAreasKeptApart) {
            square.movers.push_back(area);
            continue;
        }
        // From the 25th mover on, areas are merged with the nearest. The union may restore more
        // than needed, but not less. Sums of corners serve as doubled centres.
        Area& nearest = *std::ranges::min_element(square.movers, {}, [&](const Area& other) {
            return distance(Vec2(other.min + other.max), Vec2(area.min + area.max));
        });
        nearest = {glm::min(nearest.min, area.min), glm::max(nearest.max, area.max)};
    }
    // Comes after the areas are cleared, so that none from the last frame linger.
    if (movers.empty()) return;
    const Lighting none;
    DrawList list(viewer, none);
    Stage::current().draw(list, movers);
    draw(live, square, whole, list);
}

void Shadows::copy(const Square& square, DepthMap& from, const Area& area, DepthMap& to, IVec2 corner) {
    if (area.isEmpty()) return;
    from.bind(GL_READ_FRAMEBUFFER);
    to.bind(GL_DRAW_FRAMEBUFFER);
    // The scissor would also cut off a blit.
    glDisable(GL_SCISSOR_TEST);
    const IVec2 size = area.max - area.min, source = area.min + IVec2(square.left, 0),
                target = corner + IVec2(square.left, 0);
    // A depth blit is valid only with `GL_NEAREST`.
    glBlitFramebuffer(source.x, source.y, source.x + size.x, source.y + size.y, target.x, target.y, target.x + size.x,
                      target.y + size.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

void Shadows::restore(const Square& square, const Area& area) {
    copy(square, resting, area, live, area.min);
}

void Shadows::draw(DepthMap& map, const Square& square, const Area& area, const DrawList& list) {
    Batches batches(list);
    map.bind(GL_FRAMEBUFFER);
    const IVec2 corner = area.min + IVec2(square.left, 0), size = area.max - area.min;
    glViewport(corner.x, corner.y, size.x, size.y);
    glScissor(corner.x, corner.y, size.x, size.y);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    // The scissor confines the clear to the area. `live` is not cleared, as movers are drawn over
    // the resting depth in it.
    if (&map == &resting) glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes depth away from the sun, more on steep slopes, so that surfaces do not shadow
    // themselves.
    glPolygonOffset(1.2f, 1);
    setViewBlock(list, false);
    batches.drawSolid();
    restoreDefaultState();
}

Shadows::Lookup Shadows::lookupFrom(Vec3 eye) const {
    if (!ready) return {};
    const auto& [fine, wide] = squares;
    const Vec3 scale(1 / wide.radius, 1 / wide.radius, 0.5f / depthRadius);
    // Positions are to be given relative to the eye. They map to -1 to 1 across the wide square,
    // and depths from -320 to 320 map to 0 to 1.
    const Vec3 origin = (transformPoint(toSun, eye) - Vec3(wide.center, -depthRadius)) * scale;
    const Mat3 rows = glm::transpose(Mat3(toSun));
    // `toFine` holds an offset and a factor: with equal centres and radii of 20 and 100, 0.2 in
    // the wide square becomes 1, the fine one's rim. `texel` holds a texel's share of the
    // double-width map, then its size in each square.
    return {.rows = {{rows[0] * scale.x, origin.x}, {rows[1] * scale.y, origin.y}, {rows[2] * scale.z, origin.z}},
            .toFine = {(wide.center - fine.center) / fine.radius, wide.radius / fine.radius, 0},
            .texel = {0.5f / edge, 1.f / edge, 2 * fine.radius / edge, 2 * wide.radius / edge}};
}

}  // namespace taltrove
