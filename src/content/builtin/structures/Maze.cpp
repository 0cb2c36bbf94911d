/*
 * Builds a square maze on a grid of cells and answers questions about walking through it. The
 * constructor has the grid made from a seed, and from then on the other methods only read it.
 * Walls are looked up through `isWalled`, which `build` turns into blocks and `neighbours` into
 * open steps; `extend` searches those steps for `way`, on which `deadEnds` and `walkUpTo` rest.
 * `middleOf` turns cells into plots for all that is placed or walked to.
 */
#include "content/builtin/structures/Maze.h"

#include "engine/math/Random.h"

namespace taltrove::builtin {

Maze::Maze(const Plot& front, int cells, int seed, float cellSide) : front(front), cells(cells), cellSide(cellSide) {
    // The builder draws from the shared generator, so a seeded one takes its place for the call.
    // Without the swap back, the rest of the game would go on from the maze's seed.
    const Random gamesOwn = std::exchange(Random::shared(), Random{std::uint64_t(seed)});
    grid = vok::LabyrinthBuilder::make(cells, cells, entrance().x);
    Random::shared() = gamesOwn;
}

/// Each straight run of wall is one block. Those along x reach over the corners, and are a little higher, so that no
/// two faces lie in one plane.
void Maze::build(float height, look::Name look) const {
    constexpr float thickness = 0.5f, proud = 0.06f;
    // With `across` 0 the lines of wall follow one another along x and each runs along z; with 1
    // it is the other way round.
    for (const int across : {0, 1}) {
        IVec2 along{0}, outwards{0};
        along[1 - across] = outwards[across] = 1;
        // Line -1 is the outer edge before the first cells, so one loop covers both outer edges
        // and all between.
        for (int line = -1; line < cells; ++line) {
            // `end` stops at an open cell, which `++end` then skips. Of four cells with only the
            // third open, the runs are 0 to 2 and 3 to 4.
            for (int first = 0, end = 0; first < cells; first = ++end) {
                while (end < cells && isWalled(outwards * line + along * end, across)) ++end;
                if (end == first) continue;
                const float length = float(end - first) * cellSide;
                // From the middle of the run's first cell, half a cell outwards to the edge and
                // along to the middle of the run. With 3 m cells and a run of two, that is 1.5 m
                // each way.
                const Vec2 offset = (Vec2(outwards) * cellSide + Vec2(along) * (length - cellSide)) / 2.f;
                const Vec3 size = across ? Vec3{length + thickness + proud, height + proud, thickness + proud}
                                         : Vec3{thickness, height, length + thickness};
                middleOf(outwards * line + along * first).at(offset).block(size, look);
            }
        }
    }
}

Plot Maze::middleOf(IVec2 cell) const {
    // With 5 cells of 3 m, cell (0, 0) lies at (-6, 1.5) and the entrance, column 2, at x = 0. An
    // even count puts the entrance half a cell to the right.
    return front.at((Vec2(cell) + Vec2{0.5f - float(cells) / 2, 0.5f}) * cellSide);
}

std::vector<IVec2> Maze::deadEnds() const {
    std::vector<IVec2> ends;
    // The entrance may have a single neighbour too, as its opening to the outside is not counted,
    // so it is left out by name.
    for (int row = 0; row < cells; ++row)
        for (int column = 0; column < cells; ++column)
            if (const IVec2 cell{column, row}; cell != entrance() && neighbours(cell).size() == 1) ends.push_back(cell);
    // Dead ends equally far away keep their order by row, then column, so the list is the same
    // each time.
    std::ranges::stable_sort(ends, {}, [this](IVec2 end) { return way(entrance(), end).size(); });
    return ends;
}

Plot Maze::facingInto(IVec2 deadEnd) const {
    // A dead end's one neighbour is its way in, so the back wall is the opposite way. The cell
    // must have a neighbour.
    return middleOf(deadEnd).headingFor(middleOf(neighbours(deadEnd).front())).turned(180);
}

std::vector<IVec2> Maze::way(IVec2 from, IVec2 to) const {
    std::vector<IVec2> trail{from};
    extend(trail, to);
    return trail;
}

IVec2 Maze::walkUpTo(Walkthrough& walkthrough, IVec2 from, IVec2 to) const {
    std::vector<IVec2> trail = way(from, to);
    // The two cells must differ, or nothing would be left to return.
    trail.pop_back();
    for (std::size_t i = 0; i < trail.size(); ++i) {
        // Cells in the middle of a straight stretch are passed over. For (2, 0), (2, 1), (2, 2),
        // (3, 2) the stops are the first, the corner (2, 2) and the last.
        const bool isStraight = i > 0 && i + 1 < trail.size() && trail[i] - trail[i - 1] == trail[i + 1] - trail[i];
        if (!isStraight) walkthrough.walk(middleOf(trail[i]));
    }
    return trail.back();
}

bool Maze::isWalled(IVec2 cell, int axis) const {
    // Nothing in the grid describes the near and left edges. They are solid but for the cell just
    // before the entrance.
    if (cell[axis] < 0) return cell != entrance() - IVec2{0, 1};
    const vok::mazeCell& walls = grid[cell.y][cell.x];
    // Each cell holds the walls towards the next column and the next row, whatever side the field
    // names suggest.
    return axis == 0 ? walls.isWallLeft : walls.isWallFront;
}

std::vector<IVec2> Maze::neighbours(IVec2 cell) const {
    std::vector<IVec2> open;
    for (const int axis : {0, 1}) {
        IVec2 step{0};
        step[axis] = 1;
        if (!isWalled(cell, axis)) open.push_back(cell + step);
        // The wall on the lower side belongs to the cell before. The test for > 0 keeps a path
        // from leaving through the entrance.
        if (cell[axis] > 0 && !isWalled(cell - step, axis)) open.push_back(cell - step);
    }
    return open;
}

// Searches depth first from the last cell of the trail. On failure the trail is left as it was
// given.
bool Maze::extend(std::vector<IVec2>& trail, IVec2 to) const {
    if (trail.back() == to) return true;
    for (const IVec2 next : neighbours(trail.back())) {
        // Only the cell just left is ruled out, so the search counts on a maze without loops; in a
        // loop it could go round without end.
        if (trail.size() > 1 && next == trail[trail.size() - 2]) continue;
        trail.push_back(next);
        if (extend(trail, to)) return true;
        trail.pop_back();
    }
    return false;
}

}  // namespace taltrove::builtin
