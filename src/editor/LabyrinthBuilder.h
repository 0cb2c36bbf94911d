#pragma once

#include <vector>

namespace taltrove::vok {

struct cell {
    int x = 0;  ///< column
    int y = 0;  ///< row
};

enum class mazeCellType { NONE, CELL, WALL, GENVISITED, UNVISIT, VISIT };

struct mazeCell {
    mazeCellType status = mazeCellType::UNVISIT;
    bool isWallLeft = true;   ///< towards column x + 1
    bool isWallRidht = true;  ///< towards column x - 1
    bool isWallFront = true;  ///< towards row y + 1
    bool isWallBack = true;   ///< towards row y - 1
};

/// Indexed [row][column].
using MazeGrid = std::vector<std::vector<mazeCell>>;

/// Carves a random maze in which exactly one way joins any two cells.
class LabyrinthBuilder {
public:
    /// Carves from row 0, column `startPozX`. The outer walls stay closed, and a wall between two cells is
    /// listed only by the one with the lower row or column.
    static MazeGrid make(int height, int width, int startPozX);

    static void getNeighbours(int width, int height, const MazeGrid& maze, cell curCell,
                              std::vector<cell>& UnVisitList);

    /// Opens the way between two adjacent cells.
    static void removeWall(cell first, cell second, MazeGrid& maze);
};

}  // namespace taltrove::vok
