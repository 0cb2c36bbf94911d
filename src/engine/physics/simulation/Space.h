#pragma once

#include <deque>
#include <limits>
#include <type_traits>

#include "engine/physics/Physics.h"
#include "engine/physics/geometry/BoundsTree.h"
#include "engine/physics/geometry/Geometry.h"

namespace taltrove::physics {

class Body;

/// A body among more colliders than this is jammed: it could not move anyway, and every contact costs time and memory,
/// so it sleeps. The built-in levels come to 42 at most; a location file may put 100,000 at one spot.
inline constexpr int crowd = 256;
/// The most fixtures that a ray, a cast, a sliding capsule or a trigger looks at: in a crowd, it sees a part of it.
/// The built-in levels come to 41.
inline constexpr int mostMet = 1024;

/// A running collider, as physics last saw it.
struct Fixture {
    /// Where searches find it.
    enum class Shelf { None, Still, Loose, Bodies };

    /// None unless the collider is running.
    static Fixture* of(const Collider& collider) { return *collider.fixture; }

    Collider* collider = nullptr;
    /// The simulated body that it is part of.
    Body* body = nullptr;
    Geometry geometry;
    Bounds bounds;
    Layer layer = layers::standard;
    bool isTrigger = false;
    /// Whether it can set off a trigger that is not itself on a body.
    bool isAgile = false;
    bool isPresent = true;

    int number = 0;
    Shelf shelf = Shelf::None;
    int placeOnShelf = 0;
    std::optional<long> lastMove;  // a step's number
    bool isStale = false;
    bool isRearranged = false;

    /// Splinters and fragments give way to everything.
    bool isDebris() const { return layer == layers::splinters || layer == layers::fragments; }
    bool isSolid() const { return shelf != Shelf::None && !isTrigger; }
    bool passes(const QueryFilter& filter) const;
    /// Appends what there is to bump into within `region`: on a body, the convex hull.
    void collectPieces(const Bounds& region, std::vector<Piece>& pieces) const;
};

/// Knows where every running collider is. Changes are only noted; `refresh` catches up with them.
class Space {
public:
    Fixture& add(Collider& collider);
    void remove(Fixture& fixture);
    void noteMove(Fixture& fixture);
    /// Its layer, its body or its being a trigger may have changed.
    void noteRearrangement(Fixture& fixture);
    void refresh();

    /// Puts a fixture of a body where the simulation has taken it.
    void carry(Fixture& fixture, const Placement& placement);
    /// Counts a step, and files away what has stopped moving.
    void endStep();
    /// How many fixtures lie within `margin` of each solid fixture of the body, its own not counted, added up as far
    /// as one more than `most`.
    int countNeighbours(const Body& body, float margin, int most);
    /// The colliders that have changed since the last call, as far as any trigger could care.
    std::vector<Handle<Collider>> takeChanged() { return std::exchange(changed, {}); }

    /// Calls `visit(fixture)` for those whose bounds pass `accepts`; see `BoundsTree::search`, also for a `visit`
    /// that ends the search. It also ends, and returns false, after looking at `most` fixtures in the trees, those
    /// that narrowly failed the test included: only a crowd holds so many.
    template <class Test, class Visit>
    bool search(const Test& accepts, const Visit& visit, int most = std::numeric_limits<int>::max()) {
        const auto goesOn = [&](const Fixture& fixture) {
            if constexpr (std::is_same_v<decltype(visit(fixture)), bool>) {
                return visit(fixture);
            } else {
                visit(fixture);
                return true;
            }
        };
        int count = 0;
        const auto visitIfAccepted = [&](int number) {
            return ++count <= most && (!accepts(fixtures[number].bounds) || goesOn(fixtures[number]));
        };
        for (const LooseFixture& entry : loose) {
            if (accepts(entry.bounds) && !goesOn(fixtures[entry.number])) return false;
        }
        return still.search(accepts, visitIfAccepted) && bodies.search(accepts, visitIfAccepted);
    }
    template <class Visit>
    bool searchIn(const Bounds& region, const Visit& visit, int most = std::numeric_limits<int>::max()) {
        return search([&](const Bounds& bounds) { return bounds.overlaps(region); }, visit, most);
    }

private:
    struct LooseFixture {
        Bounds bounds;
        int number;
    };

    void update(Fixture& fixture);
    void rearrange(Fixture& fixture);
    Fixture::Shelf shelfFor(const Fixture& fixture) const;
    void shelve(Fixture& fixture, Fixture::Shelf shelf);
    void unshelve(Fixture& fixture);
    /// False, and wakes none of them, if the fixture is a body's and lies in a crowd.
    bool wakeBodiesAround(const Fixture& fixture);

    std::deque<Fixture> fixtures;
    std::vector<int> unused;
    std::vector<int> stale;
    std::vector<Handle<Collider>> changed;
    int triggerCount = 0;
    long stepCount = 0;

    BoundsTree still;
    BoundsTree bodies;
    /// What keeps moving is cheaper to go through than to sort in again every frame; what is huge would spoil a tree.
    std::vector<LooseFixture> loose;
    std::vector<Body*> woken;
};

}  // namespace taltrove::physics
