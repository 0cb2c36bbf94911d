/*
 * Carves a maze by a depth-first walk: the trail steps to a random unvisited neighbour, opens the
 * wall between, and goes back where no such neighbour is left. Each cell is entered once, so the
 * openings form a tree over the whole grid. Walls are stored twice while carving and thinned out
 * at the end.
 */
#include "editor/LabyrinthBuilder.h"

#include <algorithm>

#include "engine/math/Random.h"

namespace taltrove::vok {
namespace {

// Must run after carving, when removeWall has opened both copies of a wall alike. Row 0 and column
// 0 keep theirs, since these are outer walls.
void dropSharedWalls(MazeGrid& maze) {
    for (size_t y = 0; y < maze.size(); ++y) {
        for (size_t x = 0; x < maze[y].size(); ++x) {
            if (y != 0) maze[y][x].isWallBack = false;
            if (x != 0) maze[y][x].isWallRidht = false;
        }
    }
}

}  // namespace

MazeGrid LabyrinthBuilder::make(int height, int width, int startPozX) {
    if (height < 1 || width < 1) return {};
    MazeGrid maze(height, std::vector<mazeCell>(width));

    std::vector<cell> trail{{std::clamp(startPozX, 0, width - 1), 0}};
    std::vector<cell> unvisited;
    while (!trail.empty()) {
        const cell current = trail.back();
        maze[current.y][current.x].status = mazeCellType::VISIT;
        getNeighbours(width, height, maze, current, unvisited);
        if (unvisited.empty()) {
            trail.pop_back();
        } else {
            trail.push_back(Random::shared().pick(unvisited));
            removeWall(current, trail.back(), maze);
        }
    }
    dropSharedWalls(maze);
    return maze;
}

void LabyrinthBuilder::getNeighbours(int width, int height, const MazeGrid& maze, cell curCell,
                                     std::vector<cell>& UnVisitList) {
    const auto [x, y] = curCell;
    UnVisitList.clear();
    for (const cell next : {cell{x, y - 1}, cell{x + 1, y}, cell{x, y + 1}, cell{x - 1, y}}) {
        const bool isInside = next.x >= 0 && next.x < width && next.y >= 0 && next.y < height;
        if (isInside && maze[next.y][next.x].status == mazeCellType::UNVISIT) UnVisitList.push_back(next);
    }
}

void LabyrinthBuilder::removeWall(cell first, cell second, MazeGrid& maze) {
    // Puts the lower cell first: for columns 3 and 2 of one row, column 2 loses its left wall and
    // column 3 its right one.
    if (first.x > second.x || first.y > second.y) std::swap(first, second);
    mazeCell &lower = maze[first.y][first.x], &higher = maze[second.y][second.x];
    if (first.x == second.x) lower.isWallFront = higher.isWallBack = false;
    if (first.y == second.y) lower.isWallLeft = higher.isWallRidht = false;
}

}  // namespace taltrove::vok
