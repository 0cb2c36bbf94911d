#pragma once

#include "content/builtin/kit/Blueprint.h"
#include "editor/LabyrinthBuilder.h"

namespace taltrove::builtin {

/// A square maze that lies ahead of its plot, which is the middle of its front. Cells are (column, row), from the near
/// left. It is open in the front of `entrance()`, and a seed always gives the same one.
class Maze {
public:
    Maze(const Plot& front, int cells, int seed, float cellSide = 3);

    void build(float height, look::Name look) const;

    IVec2 entrance() const { return {cells / 2, 0}; }
    Plot middleOf(IVec2 cell) const;
    /// The cells with one way in, the nearest to walk to first.
    std::vector<IVec2> deadEnds() const;
    /// The middle of a dead end, heading for its back wall.
    Plot facingInto(IVec2 deadEnd) const;
    /// The cells from one to the other, both included.
    std::vector<IVec2> way(IVec2 from, IVec2 to) const;
    /// Walks that way, but for its last cell, and returns the cell where it stops.
    IVec2 walkUpTo(Walkthrough& walkthrough, IVec2 from, IVec2 to) const;

private:
    /// Between a cell and the next along that axis (0 or 1); the cell may lie just outside.
    bool isWalled(IVec2 cell, int axis) const;
    std::vector<IVec2> neighbours(IVec2 cell) const;
    bool extend(std::vector<IVec2>& trail, IVec2 to) const;

    Plot front;
    int cells;
    float cellSide;
    vok::MazeGrid grid;
};

}  // namespace taltrove::builtin
