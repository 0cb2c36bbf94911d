/*
 * Tests mazes from the carving of the grid to the walls that stand in a location. The first test
 * takes the grid straight from LabyrinthBuilder and explores it with countReachable. The others
 * let the game read a setup file, written by the form or by writeSetup, and grow the maze while it
 * is held; they wait for that with waitForMaze before they set it down. Bad setups and bad entries
 * in the form must be refused with a message.
 */
#include <fstream>
#include <set>

#include "editor/LabyrinthBuilder.h"
#include "editor/Workshop.h"
#include "engine/host/Files.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "engine/terrain/Terrain.h"

namespace taltrove {
namespace {

// Explores the maze from cell (0, 0) with a stack of cells still to visit and returns how many can
// be reached. isWallLeft bars the way to x + 1 and isWallFront that to y + 1; for the ways back
// the neighbour is asked, as it holds the wall in between. The maze must have at least one row.
int countReachable(const vok::MazeGrid& maze) {
    std::vector<vok::cell> open{{0, 0}};
    std::vector<std::vector<bool>> isSeen(maze.size(), std::vector<bool>(maze[0].size()));
    int count = 0;
    while (!open.empty()) {
        const auto [x, y] = open.back();
        open.pop_back();
        // A cell may be stacked more than once but is counted once. The checked at() throws if an
        // outer wall is open, instead of reading beyond the grid.
        if (isSeen.at(y).at(x)) continue;
        isSeen[y][x] = true;
        ++count;
        if (!maze[y][x].isWallLeft) open.push_back({x + 1, y});
        if (!maze[y][x].isWallFront) open.push_back({x, y + 1});
        if (x > 0 && !maze[y][x - 1].isWallLeft) open.push_back({x - 1, y});
        if (y > 0 && !maze[y - 1][x].isWallFront) open.push_back({x, y - 1});
    }
    return count;
}

TEST(MazeCarving, EveryCellIsReachedAndNoWallIsSpare) {
    // The number of walls is (width + 1) × (length + 1). A grid of 4 by 4 has 2 × 16 + 4 + 4 = 40
    // possible walls, and joining 16 cells without a loop opens 15 of them, which leaves 25. One
    // wall fewer would mean a loop or a gap, one more a closed-off cell.
    for (const auto [width, length, walls] :
         {std::array{1, 1, 4}, {4, 4, 25}, {6, 6, 49}, {40, 4, 205}, {40, 40, 1681}}) {
        const vok::MazeGrid maze = vok::LabyrinthBuilder::make(length, width, width / 2);
        int count = 0;
        // All four flags are added up, so a wall between two cells must be recorded by just one of
        // them.
        for (const auto& row : maze)
            for (const vok::mazeCell& c : row) count += c.isWallLeft + c.isWallRidht + c.isWallFront + c.isWallBack;
        EXPECT_EQ(count, walls);
        EXPECT_EQ(countReachable(maze), width * length);
    }
}

class Mazes : public Workshop {
protected:
    // What is typed takes the place of the field's former text: below, a width of 41 becomes 4.
    void fill(const char* field, const std::string& text) {
        driver->click(field);
        driver->type(text);
    }
    // Writes a setup past the form, so that sizes which the form refuses can be tried. The stream
    // is a temporary, closed at the end of the statement, so the file is complete when a menu
    // reads it.
    void writeSetup(const std::string& fileName, const std::string& json) {
        const Path folder = dataFolder / "Labirint" / "User";
        std::filesystem::create_directories(folder);
        std::ofstream{folder / fileName} << json;
    }
    // Lets the game run until the held maze has stopped growing, and gives false if that takes too
    // long. Call it after picking a maze; with none growing it returns true at once.
    bool waitForMaze() {
        return driver->waitUntil([] { return !QdEditorGUI::isDoLoadLabir; }, 40);
    }
};

TEST_F(Mazes, TheLargestSetupOfTheFormSettlesOnHillsAndIsSaved) {
    // The form is filled in an earlier run, so the maze below can come only from the file it
    // wrote.
    inEarlierRun([&] {
        start("QdMenuEditorLabir");
        fill("FieldName", "Vast");
        fill("FieldLabirWidht", "40");
        fill("FieldLabirLeng", "40");
        driver->click("Next");
        driver->click("Ok");
    });
    // Has to be chosen before the scene is loaded, as the terrain is made then.
    QdGlbOptions::GenTrn_MakeMetod = QdTerreinMakeMetod::PerlinNoise;
    startBuilding("Terrain_m3");
    pick("Mazes\nMy", "Vast");
    driver->wait(1);
    // After a second, part of the 1681 walls must be there: fewer than 250 shows that the work is
    // spread over frames, more than 50 that it gets on.
    EXPECT_THAT(QdEditorGUI::GobjForSet->transform().childCount(), testing::AllOf(testing::Gt(50), testing::Lt(250)));
    driver->key(Key::MouseLeft);  // too early
    ASSERT_TRUE(waitForMaze());
    driver->key(Key::E);

    // 41 × 41 walls for 40 by 40 cells.
    ASSERT_EQ(placed().size(), 1681u);
    for (const QdItem* wall : placed()) {
        const Vec3 centre = wall->transform().position();
        // Each wall is measured against the ground beneath itself, so the maze must follow the
        // hills and not lie on one level.
        ASSERT_NEAR(centre.y - Terrain::active()->heightAt(centre), 1, 0.05f);
        ASSERT_EQ(wall->selectMaterial, 1);
    }
    saveAs("Maze");
    reopen();
    EXPECT_EQ(placed().size(), 1681u);

    // Five seconds of walking would cover about 25 m on open ground.
    driver->key(Key::W, 5);
    EXPECT_NEAR(builder().position().z - origin.z, 12.6f, 0.5f) << "the outer wall stops the builder";
}

TEST_F(Mazes, ACancelledMazeLeavesTheNextOneWorking) {
    writeSetup("Labir01~Mine~.kvsavlabir", R"({"LabirWidht":12,"LabirLeng":12})");
    writeSetup("Elsewhere~Another~.kvsavlabir", "{}");
    startBuilding();
    pick("Mazes\nMy", "Mine");
    // Taking a block while the maze still grows cancels it. What is held must then be the block,
    // close to the hand, with nothing left over from the maze.
    pickBlock();
    EXPECT_LT(length(QdEditorGUI::GobjForSet->transform().localPosition()), 5);

    pick("Mazes\nMy", "Mine");
    // Pressed while the walls still appear; a turn of 22.5 degrees must not reach some of them and
    // miss others.
    driver->key(Key::Period);
    ASSERT_TRUE(waitForMaze());
    clickOn(ground(0, 6));
    ASSERT_EQ(placed().size(), 169u);
    // The remainder is the distance to the nearest multiple of 90, so walls at 0, 90, 180 and 270
    // all give 0, and one at 359.95 gives -0.05.
    for (const QdItem* wall : placed())
        EXPECT_NEAR(std::remainder(wall->transform().euler().y, 90), 0, 0.1f) << "turning it while it grew skewed it";
}

TEST_F(Mazes, ASetupOfSizesThatNoFormOffersBuildsWallsThatTheLocationKeeps) {
    writeSetup("Labir01~Giant~.kvsavlabir",
               R"({"LabirWidht":4,"LabirLeng":4,"LabirScale":1000,"WallHieght":100000,"WayWidht":90,"WallWidht":50})");
    startBuilding();
    pick("Mazes\nMy", "Giant");
    ASSERT_TRUE(waitForMaze());
    clickOn(ground(0, 6));
    // Four by four cells need 5 × 5 walls, however large these are. The same number after
    // reopening shows that the file dropped none.
    ASSERT_EQ(placed().size(), 25u);
    saveAs("Giant");
    reopen();
    EXPECT_EQ(placed().size(), 25u);
}

TEST_F(Mazes, EveryCellCanBeWalkedTo) {
    writeSetup("Labir01~Small~.kvsavlabir", R"({"LabirWidht":4,"LabirLeng":4})");
    startBuilding();
    pick("Mazes\nMy", "Small");
    ASSERT_TRUE(waitForMaze());
    clickOn(ground(0, 6));
    leaveEditor();
    constexpr float cellSize = 3;
    // The outer wall has no opening, so the builder flies over it into the first cell and then
    // drops to the ground.
    driver->key(Key::V);
    driver->key(Key::Q, 0.5f);
    driver->walkTo(ground(0, 6), 0.2f);
    driver->key(Key::V);
    driver->wait(2);

    // With a hand on the right wall, one passes every way of a maze twice.
    std::set<std::pair<int, int>> visited;
    IVec2 cell{0}, heading{0, 1};
    const auto centreOf = [&](IVec2 at) { return ground(cellSize * float(at.x), 6 + cellSize * float(at.y)); };
    // The 16 cells are joined by 15 ways, and each is walked there and back, which makes 30 steps.
    for (int ways = 0; ways < 2 * 15; ++ways) {
        // Tries the right side first and then turns left until no wall is in the way, so going
        // back is the last choice. From (0, 1), which is ahead, a right turn gives (1, 0). The
        // inner loop ends because each cell has at least the way one came by.
        heading = {heading.y, -heading.x};
        // The line runs 1 m above the ground from one cell's centre to the next. The builder
        // stands at its start and would be hit if it were not ignored.
        while (Physics::castLine(centreOf(cell) + axis::up, centreOf(cell + heading) + axis::up,
                                 {.ignoring = &builder().object()}))
            heading = {-heading.y, heading.x};
        cell += heading;
        driver->walkTo(centreOf(cell));
        visited.emplace(cell.x, cell.y);
    }
    EXPECT_EQ(visited.size(), 16u);
}

TEST_F(Mazes, ABadSetupIsRefusedWithAMessage) {
    // Each fails in its own way: JSON that breaks off, a width far too large, walls without
    // height, and a file without any size.
    const std::pair<const char*, const char*> setups[] = {
        {"Torn", R"({"LabirWidht":)"},
        {"Huge", R"({"LabirWidht":4000})"},
        {"Flat", R"({"WallHieght":0})"},
        {"Keyless", R"({"name":"Keyless"})"}};  // as a received one, it must hold a size of a maze
    for (const auto& [name, json] : setups) writeSetup(std::string{"Labir01~"} + name + "~.kvsavlabir", json);
    startBuilding();
    for (const auto& [name, json] : setups) {
        pick("Mazes\nMy", name);
        driver->expect("File read error");
        driver->expect("It is not a game file, or it is damaged.");
        driver->click("Ok");
        // Nothing may stay in the hand, and with the message closed the next setup can be picked.
        EXPECT_FALSE(QdEditorGUI::GobjForSet);
    }
}

TEST_F(Mazes, TheFormStaysOpenAndSaysWhatIsWrong) {
    start("QdMenuEditorLabir");
    // The first Ok submits the form, the second closes the message. The scene must still be the
    // form's own.
    const auto expectRefusal = [&](const char* message) {
        driver->click("Ok");
        driver->expect(message);
        driver->click("Ok");
        EXPECT_EQ(Scenes::activeName(), "QdMenuEditorLabir");
    };
    // All three fields start out wrong and are mended one at a time, which shows the order of the
    // checks: name, width, length.
    fill("FieldName", "..");
    fill("FieldLabirWidht", "41");
    fill("FieldLabirLeng", "0");
    expectRefusal("nor be . or ..");
    fill("FieldName", "Mine");
    expectRefusal("width field is not in the range 4 to 40");
    fill("FieldLabirWidht", "4");
    expectRefusal("length field");
    fill("FieldLabirLeng", "4");
    // A folder that bears the file's name and is not empty cannot be replaced by a file, so saving
    // fails although the entries are now right.
    std::filesystem::create_directories(dataFolder / "Labirint/User/Labir01~Mine~.kvsavlabir/in the way");
    expectRefusal("File copy error");
}

}  // namespace
}  // namespace taltrove
