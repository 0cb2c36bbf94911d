/*
 * Judges what hills hide by comparing slopes seen from the eye. `of` finds or makes the skyline
 * for a viewer; `hides` turns a cylinder into one slope and a fan of bearings, and tests it
 * against rays that `trace` samples outwards through `heightAt`. Rays are filled in on demand,
 * which writes to shared state, so `traceAll` must come before questions from several threads.
 */
#include "engine/terrain/Skyline.h"

#include <ranges>

#include "engine/host/Parallel.h"
#include "engine/render/Roster.h"
#include "engine/terrain/Terrain.h"

namespace taltrove {
namespace {

constexpr float firstStep = 10;  // metres
// The samples end at 10 * 1.17^27, about 693 metres; hills farther out hide nothing.
constexpr float stepGrowth = 1.17f;
/// A slope that covers a notch between two rays, and what the drawn ground strays from the true one.
constexpr float margin = 0.013f;
constexpr float noLand = -1e9f;
constexpr std::size_t skylinesKept = 4;  // for a camera, its backdrop, a mirror and a portrait

}  // namespace

Skyline::Skyline(const Viewer& viewer)
    : eye(viewer.eye),
      mask(viewer.mask),
      isFlat(viewer.isOrthographic || viewer.isMirrored),
      sources(sourcesFor(viewer)) {
    if (isFlat) return;
    for (const Terrain* terrain : Roster<Terrain>::all() | std::views::reverse) {
        if (!terrain->data || (viewer.mask & maskOf(terrain->object().layer())) == 0) continue;
        const TerrainData& data = *terrain->data;
        // Only a reference to the heights is held and nothing here keeps the data alive, so a kept
        // skyline may be asked only after `isFor` has matched it.
        lands.push_back({data.heights(), terrain->transform().position(), 1.f / data.cellSize(), data.size().y});
    }
    const float below = heightAt({eye.x, eye.z});
    if (below == noLand || !(below < eye.y)) lands.clear();
}

// The cache belongs to the calling thread. Once four are kept, a miss replaces them in turn, so a
// returned reference holds only until later calls on that thread.
Skyline& Skyline::of(const Viewer& viewer) {
    thread_local std::vector<std::unique_ptr<Skyline>> kept;
    thread_local std::size_t next = 0;
    const std::vector<Source> now = sourcesFor(viewer);
    for (const std::unique_ptr<Skyline>& skyline : kept)
        if (skyline->isFor(viewer, now)) return *skyline;
    auto made = std::make_unique<Skyline>(viewer);
    if (kept.size() < skylinesKept) return *kept.emplace_back(std::move(made));
    next = (next + 1) % skylinesKept;
    return *(kept[next] = std::move(made));
}

std::vector<Skyline::Source> Skyline::sourcesFor(const Viewer& viewer) {
    std::vector<Source> found;
    for (const Terrain* terrain : Roster<Terrain>::all() | std::views::reverse)
        if (terrain->data && (viewer.mask & maskOf(terrain->object().layer())) != 0)
            found.push_back({terrain->data, terrain->data->version(), terrain->transform().position()});
    return found;
}

bool Skyline::isFor(const Viewer& viewer, const std::vector<Source>& now) const {
    if (viewer.eye != eye || viewer.mask != mask || (viewer.isOrthographic || viewer.isMirrored) != isFlat ||
        now.size() != sources.size())
        return false;
    for (std::size_t i = 0; i < now.size(); ++i) {
        const Source &was = sources[i], &is = now[i];
        // A land that has gone compares as none, even if another took its place in memory.
        if (was.data.expired() || was.data.lock() != is.data.lock() || was.version != is.version ||
            was.corner != is.corner)
            return false;
    }
    return true;
}

float Skyline::heightAt(Vec2 place) const {
    for (const auto& [heights, corner, cellsPerMetre, height] : lands) {
        const Vec2 cell = (place - Vec2(corner.x, corner.z)) * cellsPerMetre;
        const auto cells = float(heights.resolution() - 1);
        // Strictly before the last row and column, since the mix below reads x + 1 and z + 1.
        if (!(cell.x >= 0 && cell.y >= 0 && cell.x < cells && cell.y < cells)) continue;
        const int x = int(cell.x), z = int(cell.y);
        const auto alongX = [&, &grid = heights](int row) {
            return glm::mix(grid(row, x), grid(row, x + 1), cell.x - float(x));
        };
        return corner.y + height * glm::mix(alongX(z), alongX(z + 1), cell.y - float(z));
    }
    return noLand;
}

const Skyline::Ray& Skyline::ray(int index) {
    // Bearings may run past either end: -1 becomes 383 and 384 becomes 0.
    index = (index % rayCount + rayCount) % rayCount;
    if (!isTraced[index]) trace(index);
    return rays[index];
}

// Writes only its own entries of `rays` and `isTraced`, which lets `traceAll` run it for different
// rays at once.
void Skyline::trace(int index) {
    const float bearing = 2 * pi * float(index) / rayCount;
    const Vec2 direction(std::cos(bearing), std::sin(bearing));
    float range = firstStep, steepest = noLand;
    for (float& slope : rays[index]) {
        // The running maximum lets one entry answer for all samples up to its distance.
        slope = steepest = std::max(steepest, (heightAt(Vec2(eye.x, eye.z) + direction * range) - eye.y) / range);
        range *= stepGrowth;
    }
    isTraced[index] = true;
}

void Skyline::traceAll() {
    if (lands.empty() || std::ranges::all_of(isTraced, std::identity())) return;
    inParallel(rayCount, [this](int index) {
        if (!isTraced[index]) trace(index);
    });
}

bool Skyline::hides(Vec3 top, float radius) {
    const Vec3 away = top - eye;
    const float range = length(Vec2(away.x, away.z)), nearest = range - radius;
    if (lands.empty() || !(nearest > std::max(firstStep, radius))) return false;

    // Rounded down, so that only land sampled in front of the cylinder counts: a near side at 100
    // metres gives step 14, sampled at 90.
    const int step = std::min(truncateToInt(std::log(nearest / firstStep) / std::log(stepGrowth)), stepCount - 1);
    // The top looks highest at its near side when above the eye, at its far side when below. A top
    // 5 metres below, at range 100 with radius 10, gives -5 / 110 + 0.013, about -0.032.
    const float slope = away.y / (away.y > 0 ? nearest : range + radius) + margin;
    constexpr float raysPerRadian = rayCount / (2 * pi);
    const float middle = std::atan2(away.z, away.x) * raysPerRadian, half = radius / nearest * raysPerRadian;
    for (int index = int(std::floor(middle - half)); index <= int(std::ceil(middle + half)); ++index)
        if (!(ray(index)[step] > slope)) return false;
    return true;
}

}  // namespace taltrove
