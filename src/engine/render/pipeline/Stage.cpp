#include "engine/render/pipeline/Stage.h"

#include <algorithm>

#include "engine/render/pipeline/DrawList.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scenes.h"

namespace taltrove {
namespace {

constexpr float cellEdge = 16;
constexpr int framesUntilRest = 45;
constexpr std::size_t mostChangesKeptApart = 8;

std::uint64_t cellKey(const Bounds& box) {
    if (box.isEmpty() || length(box.size()) > 2 * cellEdge) return ~0ull;  // would bloat an ordinary cell
    const auto index = [](float place) { return std::uint64_t(truncateToInt(std::floor(place / cellEdge))) & 0xFFFFF; };
    const Vec3 center = box.center();
    return index(center.x) | index(center.y) << 20 | index(center.z) << 40;
}

void append(std::vector<Seat*>& list, Seat& seat) {
    seat.index = list.size();
    list.push_back(&seat);
}

/// What one picture may cost, in pictures' worth of pixels covered: many times what any scene lays over itself, so that
/// it never leaves anything out of a level, and few enough that a pile of things at one spot, which a file may hold,
/// cannot hold a frame for seconds. Each thing also costs a share of a picture for being drawn, and one for its
/// triangles: a level hands over some 20,000 to 30,000 in a frame.
constexpr float mostPicturesCovered = 16;
constexpr float pictureShareOfOneDraw = 1.0f / 2048;
constexpr float trianglesAsMuchAsAPicture = 65'536;
/// Below this many, everything seen is drawn without counting.
constexpr std::size_t fewEnoughToDrawAll = 4096;

/// Keeps the nearest of what is seen, as much as one picture may cost. The rest lies behind it, in a crowd that already
/// covers the picture many times over.
void keepWithinCost(const Viewer& viewer, std::vector<Seat*>& seen) {
    if (seen.size() <= fewEnoughToDrawAll) return;
    struct Candidate {
        float distance;
        std::size_t order;
    };
    std::vector<Candidate> nearestFirst(seen.size());
    for (std::size_t i = 0; i < seen.size(); ++i) nearestFirst[i] = {viewer.distanceTo(seen[i]->bounds), i};
    std::ranges::sort(nearestFirst, [](const Candidate& a, const Candidate& b) {
        return a.distance < b.distance || (a.distance == b.distance && a.order < b.order);
    });
    const float picture = float(viewer.pixels.x) * float(viewer.pixels.y);
    float covered = 0;
    std::vector<Seat*> kept;
    for (const Candidate& candidate : nearestFirst) {
        const Bounds& bounds = seen[candidate.order]->bounds;
        const float across = viewer.pixelsPerMetre(candidate.distance) * length(bounds.size());
        const float triangles = float(seen[candidate.order]->renderer->triangleCount());
        covered += std::min(across * across, picture) +
                   picture * (pictureShareOfOneDraw + triangles / trianglesAsMuchAsAPicture);
        if (covered > mostPicturesCovered * picture) break;
        kept.push_back(seen[candidate.order]);
    }
    seen = std::move(kept);
}

bool isShownTo(const Viewer& viewer, const Renderer& renderer) {
    if (viewer.isSun ? !renderer.castsShadows : renderer.showsOnlyShadow) return false;
    return (viewer.mask & maskOf(renderer.object().layer())) != 0;
}

}  // namespace

Stage& Stage::current() {
    static Stage& stage = *new Stage;  // outlives every scene
    return stage;
}

Seat* Stage::enter(Renderer& renderer) {
    if (freeSeats.empty()) freeSeats.push_back(&seats.emplace_back());
    Seat& seat = *freeSeats.back();
    freeSeats.pop_back();
    seat = {.renderer = &renderer, .movedInFrame = Clock::frame()};
    append(movers, seat);
    return &seat;
}

void Stage::leave(Seat& seat) {
    unseat(seat);
    seat.renderer = nullptr;
    freeSeats.push_back(&seat);
    if (freeSeats.size() < seats.size()) return;
    // Starting afresh gives memory back, and keeps the order of drawing independent of earlier scenes.
    seats.clear();
    freeSeats.clear();
    cells.clear();
    cellsByPlace.clear();
}

void Stage::moved(Seat& seat) {
    seat.movedInFrame = Clock::frame();
    reshaped(seat);
}

void Stage::reshaped(Seat& seat) {
    if (!seat.cell) return;
    unseat(seat);
    append(movers, seat);
}

void Stage::unseat(Seat& seat) {
    std::vector<Seat*>& list = seat.cell ? seat.cell->seats : movers;
    list.back()->index = seat.index;
    list[seat.index] = list.back();
    list.pop_back();
    if (!seat.cell) return;
    if (list.empty()) seat.cell->bounds = {};
    seat.cell = nullptr;
    noteChange(seat.bounds);
}

void Stage::settle(Seat& seat) {
    unseat(seat);
    StageCell*& cell = cellsByPlace[cellKey(seat.bounds)];
    if (!cell) cell = &cells.emplace_back();
    seat.cell = cell;
    cell->bounds.include(seat.bounds);
    append(cell->seats, seat);
    noteChange(seat.bounds);
}

void Stage::noteChange(const Bounds& place) {
    if (place.isEmpty()) return;
    if (comingChanges.size() < mostChangesKeptApart) return comingChanges.push_back(place);
    const auto gap = [&](const Bounds& other) { return lengthSquared(other.center() - place.center()); };
    std::ranges::min_element(comingChanges, {}, gap)->include(place);
}

void Stage::refreshMovers() {
    for (Seat* seat : movers) seat->bounds = seat->renderer->bounds();
}

void Stage::update() {
    ++pictures;
    refreshMovers();
    const bool isNewScene = std::exchange(sceneOfLastUpdate, Scenes::loadCount()) != Scenes::loadCount();
    for (std::size_t i = movers.size(); i-- > 0;) {
        Seat& seat = *movers[i];
        const bool hasRested = isNewScene || Clock::frame() - seat.movedInFrame > framesUntilRest;
        if (hasRested && !seat.renderer->isRestless()) settle(seat);
    }
    changes = std::exchange(comingChanges, {});
}

std::vector<Seat*> Stage::seenBy(const Viewer& viewer, Among among) const {
    std::vector<Seat*> seen;
    const auto look = [&](const std::vector<Seat*>& list, bool areAllInside) {
        for (Seat* seat : list)
            if ((areAllInside || viewer.frustum.touches(seat->bounds)) && isShownTo(viewer, *seat->renderer))
                seen.push_back(seat);
    };
    if (among != Among::Resting) look(movers, false);
    if (among != Among::Movers)
        for (const StageCell& cell : cells)
            if (viewer.frustum.touches(cell.bounds)) look(cell.seats, viewer.frustum.holds(cell.bounds));
    keepWithinCost(viewer, seen);
    return seen;
}

std::vector<Bounds> Stage::restingIn(const Bounds& box) const {
    std::vector<Bounds> found;
    for (const StageCell& cell : cells) {
        if (!cell.bounds.overlaps(box)) continue;
        for (const Seat* seat : cell.seats)
            if (seat->bounds.overlaps(box)) found.push_back(seat->bounds);
    }
    return found;
}

std::vector<Renderer*> Stage::renderers() const {
    std::vector<Renderer*> all;
    for (const Seat& seat : seats)
        if (seat.renderer) all.push_back(seat.renderer);
    return all;
}

void Stage::draw(DrawList& list, Among among) {
    draw(list, seenBy(list.viewer(), among));
}

void Stage::draw(DrawList& list, const std::vector<Seat*>& seen) {
    for (Seat* seat : seen) {
        if (!list.viewer().isSun) seat->seenInPicture = pictures;
        list.addsToForeground = seat->renderer->isInForeground;
        seat->renderer->draw(list, seat->bounds);
    }
    list.addsToForeground = false;
}

}  // namespace taltrove
