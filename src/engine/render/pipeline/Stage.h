#pragma once

#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/pipeline/Viewer.h"

namespace taltrove {

struct StageCell;

/// What the stage knows about an enabled renderer.
struct Seat {
    Renderer* renderer = nullptr;
    Bounds bounds;
    StageCell* cell = nullptr;  // none: it is among the movers
    std::size_t index = 0;      // in the cell, or among the movers
    std::int64_t movedInFrame = 0;
    std::int64_t seenInPicture = -1;
};

struct StageCell {
    Bounds bounds;  // only grows while anything is in it
    std::vector<Seat*> seats;
};

/// Finds the renderers that a viewer sees. Those that rest lie in cells and are never looked at between pictures; those
/// that moved lately are in one list.
class Stage {
public:
    enum class Among { Resting, Movers, All };

    static Stage& current();

    Seat* enter(Renderer& renderer);
    void leave(Seat& seat);
    void moved(Seat& seat);
    void reshaped(Seat& seat);

    /// Catches up with the movers, and seats those that have come to rest. Once for each frame that is drawn.
    void update();
    /// Catches up with the movers only.
    void refreshMovers();
    /// Where resting things came or went between the last two updates.
    const std::vector<Bounds>& changedPlaces() const { return changes; }
    /// Counts the updates.
    std::int64_t picture() const { return pictures; }
    bool wasSeen(const Seat& seat) const { return seat.seenInPicture == pictures; }

    std::vector<Seat*> seenBy(const Viewer& viewer, Among among = Among::All) const;
    /// The bounds of what rests in that box.
    std::vector<Bounds> restingIn(const Bounds& box) const;
    std::vector<Renderer*> renderers() const;

    /// Adds to the list what its viewer sees.
    void draw(DrawList& list, Among among = Among::All);
    void draw(DrawList& list, const std::vector<Seat*>& seats);

private:
    void settle(Seat& seat);
    void unseat(Seat& seat);
    void noteChange(const Bounds& place);

    std::deque<Seat> seats;
    std::vector<Seat*> freeSeats;
    std::vector<Seat*> movers;
    std::deque<StageCell> cells;
    std::unordered_map<std::uint64_t, StageCell*> cellsByPlace;
    std::vector<Bounds> changes, comingChanges;
    std::int64_t pictures = 0;
    int sceneOfLastUpdate = -1;
};

}  // namespace taltrove
