/*
 * Files each running collider's fixture where searches find it: those of a body in one tree, the
 * others in a tree of still ones or a plain list of loose ones. Changes first go onto the stale
 * list; refresh then takes the new geometry from the collider, files the fixture again and, where
 * the change calls for it, wakes the bodies around its old and new place. Until then searches see
 * the old state, except for what carry or remove has changed directly. endStep advances the count
 * by which stillness is judged.
 */
#include "engine/physics/simulation/Space.h"

#include "engine/physics/CapsuleMover.h"
#include "engine/physics/simulation/Body.h"

namespace taltrove::physics {
namespace {

using Shelf = Fixture::Shelf;

/// Steps without a move after which a fixture counts as still.
constexpr long calmSteps = 25;
constexpr float hugeSize = 150;
/// A body may move this far before it has to be sorted in again.
constexpr float bodyLeeway = 0.15f;
constexpr float wakingDistance = 0.02f;

const Bounds everywhere = Bounds::around(Vec3{0}, Vec3{1e9f});

// Goes by the diagonal: a cube with sides of 100 measures about 173 and is huge, though no side
// reaches the limit.
bool isHuge(const Bounds& bounds) {
    return length(bounds.size()) > hugeSize;
}

}  // namespace

bool Fixture::passes(const QueryFilter& filter) const {
    return (filter.layers & maskOf(layer)) && (filter.seesTriggers || !isTrigger) &&
           !(filter.ignoring && collider->transform().isWithin(filter.ignoring->transform()));
}

void Fixture::collectPieces(const Bounds& region, std::vector<Piece>& pieces) const {
    if (!body) {
        geometry.collectPieces(region, pieces);
    } else if (const std::optional<Piece> piece = geometry.convexPiece()) {
        pieces.push_back(*piece);
    }
}

// Takes the number freed last, or a new one at the end. The deque keeps references to the other
// fixtures valid as it grows. The new fixture is on no shelf, so searches miss it until the next
// refresh.
Fixture& Space::add(Collider& collider) {
    if (unused.empty()) {
        unused.push_back(static_cast<int>(fixtures.size()));
        fixtures.emplace_back();
    }
    Fixture& fixture = fixtures[unused.back()] = {.collider = &collider, .number = unused.back()};
    unused.pop_back();
    noteRearrangement(fixture);
    return fixture;
}

// Waking comes first, as it needs the bounds and the shelf that the later lines clear. A number
// still on the stale list does no harm: the reset clears the flag, and refresh skips it.
void Space::remove(Fixture& fixture) {
    wakeBodiesAround(fixture);
    unshelve(fixture);
    if (fixture.body) fixture.body->detach(fixture);
    triggerCount -= fixture.isTrigger;
    unused.push_back(fixture.number);
    fixture = {};

    // Numbers decide the order of contacts, so every scene begins with the same ones.
    if (unused.size() == fixtures.size()) *this = {};
}

void Space::noteMove(Fixture& fixture) {
    if (!std::exchange(fixture.isStale, true)) stale.push_back(fixture.number);
}

void Space::noteRearrangement(Fixture& fixture) {
    fixture.isRearranged = true;
    noteMove(fixture);
}

void Space::refresh() {
    for (int number : stale) {
        if (std::exchange(fixtures[number].isStale, false)) update(fixtures[number]);
    }
    stale.clear();
}

// Goes around update, so it wakes nobody, and neither the last move nor the list for triggers
// changes.
void Space::carry(Fixture& fixture, const Placement& placement) {
    fixture.geometry.placement = placement;
    fixture.bounds = fixture.geometry.bounds();
    shelve(fixture, fixture.shelf);
}

// A neighbour that overlaps two of the body's fixtures counts twice. The search may also end
// because it has looked at too many entries in the trees, and that counts as a crowd as well.
int Space::countNeighbours(const Body& body, float margin, int most) {
    int count = 0;
    for (const Fixture* own : body.fixtures) {
        if (!own->isSolid()) continue;
        const auto visit = [&](const Fixture& other) {
            if (other.body != &body) ++count;
            return count <= most;
        };
        if (!searchIn(own->bounds.grown(margin), visit, 2 * most)) return most + 1;
    }
    return count;
}

void Space::endStep() {
    ++stepCount;
    // Goes backwards because filing an entry elsewhere moves the last one into its place, and that
    // one has already been looked at.
    for (size_t i = loose.size(); i-- > 0;) {
        Fixture& fixture = fixtures[loose[i].number];
        const bool isCalm = stepCount - fixture.lastMove.value_or(0) > calmSteps;
        if (isCalm && !isHuge(fixture.bounds)) shelve(fixture, Shelf::Still);
    }
}

void Space::update(Fixture& fixture) {
    Geometry geometry = fixture.collider->geometry();
    const bool isRearranged = std::exchange(fixture.isRearranged, false);
    const bool isChanged = isRearranged || !geometry.coincidesWith(fixture.geometry);
    // An awake body wakes what it touches by itself.
    const bool disturbs = isRearranged || (isChanged && !(fixture.body && fixture.body->isAwake()));
    // The fixture still has its old bounds here, so this wakes what rested against it before the
    // change. The second call, after filing, does the same at the new place.
    if (disturbs) wakeBodiesAround(fixture);
    if (isRearranged) rearrange(fixture);

    fixture.geometry = std::move(geometry);
    fixture.bounds = fixture.geometry && fixture.geometry.form->isBoundless() ? everywhere : fixture.geometry.bounds();
    shelve(fixture, shelfFor(fixture));
    // Set only after filing, so that shelfFor measures the time since the move before this one. A
    // rearrangement is no move: a new fixture without a body starts out as still unless it is
    // huge.
    if (!isRearranged) fixture.lastMove = stepCount;

    // A body that comes into a crowd starts jammed.
    if (disturbs && !wakeBodiesAround(fixture) && isRearranged) fixture.body->sleep();
    if (triggerCount > 0) changed.emplace_back(fixture.collider);
}

void Space::rearrange(Fixture& fixture) {
    const Collider& collider = *fixture.collider;
    const RigidBody* owner = collider.body();
    // The difference is 1, 0 or -1, so the count follows a collider that turns into a trigger or
    // back. A new fixture starts as no trigger, and remove takes off what was added here.
    triggerCount += collider.isTrigger() - fixture.isTrigger;
    fixture.isTrigger = collider.isTrigger();
    fixture.layer = collider.object().layer();
    fixture.isAgile = owner || dynamic_cast<const CapsuleMover*>(&collider);
    fixture.isPresent = !owner || owner->detectsCollisions();

    if (fixture.body) fixture.body->detach(fixture);
    if (Body* body = owner ? Body::of(*owner) : nullptr) body->attach(fixture);
}

Shelf Space::shelfFor(const Fixture& fixture) const {
    if (!fixture.geometry || !fixture.isPresent) return Shelf::None;
    if (fixture.body) return Shelf::Bodies;
    // A first move counts as long ago. A fixture without a body that first moves in step 40 stays
    // still; moving again in step 50, it is 10 steps on and becomes loose. A second move within
    // the same step gives 0 and does not count.
    const long sinceLastMove = fixture.lastMove ? stepCount - *fixture.lastMove : calmSteps;
    const bool keepsMoving = fixture.shelf == Shelf::Loose || (sinceLastMove > 0 && sinceLastMove < calmSteps);
    return keepsMoving || isHuge(fixture.bounds) ? Shelf::Loose : Shelf::Still;
}

void Space::shelve(Fixture& fixture, Shelf shelf) {
    if (shelf == fixture.shelf && shelf == Shelf::Loose) {
        loose[fixture.placeOnShelf].bounds = fixture.bounds;
        return;
    }
    // The tree holds a body's bounds with some leeway, so a small move leaves the tree alone. The
    // fixture's own bounds are exact, which is why searches test those again after the tree's.
    if (shelf == fixture.shelf && shelf == Shelf::Bodies) {
        const Bounds& room = bodies.boundsOf(fixture.placeOnShelf);
        if (room.contains(fixture.bounds.min) && room.contains(fixture.bounds.max)) return;
    }
    unshelve(fixture);
    fixture.shelf = shelf;
    switch (shelf) {
        case Shelf::None: break;
        case Shelf::Still: fixture.placeOnShelf = still.insert(fixture.bounds, fixture.number); break;
        case Shelf::Bodies:
            fixture.placeOnShelf = bodies.insert(fixture.bounds.grown(bodyLeeway), fixture.number);
            break;
        case Shelf::Loose:
            fixture.placeOnShelf = static_cast<int>(loose.size());
            loose.push_back({fixture.bounds, fixture.number});
    }
}

void Space::unshelve(Fixture& fixture) {
    switch (std::exchange(fixture.shelf, Shelf::None)) {
        case Shelf::None: break;
        case Shelf::Still: still.remove(fixture.placeOnShelf); break;
        case Shelf::Bodies: bodies.remove(fixture.placeOnShelf); break;
        case Shelf::Loose:
            // The last entry fills the gap, and its fixture must learn the new place before the
            // entry is dropped. If the fixture is itself the last, both assignments change
            // nothing.
            fixtures[loose.back().number].placeOnShelf = fixture.placeOnShelf;
            loose[fixture.placeOnShelf] = loose.back();
            loose.pop_back();
    }
}

// Wakes the fixture's own body in any case, but triggers, debris and unfiled fixtures leave the
// neighbours alone. The result can be false only for a fixture with a body, which update relies on
// when it puts that body to sleep.
bool Space::wakeBodiesAround(const Fixture& fixture) {
    if (fixture.body) fixture.body->wake();
    if (fixture.shelf == Shelf::None || fixture.isTrigger || fixture.isDebris()) return true;
    const Bounds region = fixture.bounds.grown(wakingDistance);
    // A body in a crowd leaves the others there as they are, as they could not move anyway: a file may put thousands
    // of them at one spot, and each would look at all the others as it comes and goes.
    const int most = fixture.body ? crowd : std::numeric_limits<int>::max();
    // Bodies are gathered first and woken after the search, so that a crowd found halfway leaves
    // them all as they were.
    woken.clear();
    int count = 0;
    const bool isAll = bodies.search([&](const Bounds& bounds) { return bounds.overlaps(region); },
                                     [&](int number) {
                                         const Fixture& neighbour = fixtures[number];
                                         if (neighbour.body && neighbour.bounds.overlaps(region))
                                             woken.push_back(neighbour.body);
                                         // Counts each entry the tree offers, the fixture's own
                                         // and near misses included: for a body, the 257th ends
                                         // the search.
                                         return ++count <= most;
                                     });
    if (!isAll) return false;
    for (Body* body : woken) body->wake();
    return true;
}

}  // namespace taltrove::physics
