/*
 * Builds a maze out of copied wall blocks, one cell in each frame, so that the game keeps running
 * meanwhile. make picks the block for the wall's thickness, gets the grid from LabyrinthBuilder
 * and has makeCell place a block for each wall that a cell reports. Runs share BlockPref, objCount
 * and progress, so a second one must not start before the first ends. The flags in QdEditorGUI
 * tell when a run begins and ends.
 */
#include "editor/QdLabirintGen.h"

#include "editor/LabyrinthBuilder.h"
#include "editor/QdEditorGUI.h"
#include "engine/host/Log.h"
#include "engine/scene/Resources.h"
#include "location/QdFileLabirOptions.h"
#include "location/QdItem.h"

namespace taltrove {

Routine QdLabirintGen::make(std::shared_ptr<QdFileLabirOptions> labFile, Handle<SceneObject> mazePivot) {
    QdEditorGUI::isDoLabirMake = true;
    objCount = 0;
    BlockPref = Templates::load(blockFor(labFile->WallWidht));

    const int columns = labFile->LabirWidht, cellCount = columns * labFile->LabirLeng;
    const vok::MazeGrid maze = vok::LabyrinthBuilder::make(labFile->LabirLeng, columns, columns / 2);
    const float cellsize = float(labFile->WayWidht);
    // Centres the columns on the pivot: with 10 columns of size 4, column 0 lies at x = -20 and
    // column 5 at 0.
    const Vec3 nearLeft{-cellsize * float(columns) / 2, (float(labFile->WallHieght) + 1) * labFile->LabirScale, 0};

    // The pivot can be destroyed between two frames, so its handle is tested again before each
    // cell.
    for (int index = 0; index < cellCount && mazePivot; ++index) {
        // With 10 columns, index 23 is row 2, column 3.
        const int row = index / columns, column = index % columns;
        makeCell(*mazePivot, maze[row][column], nearLeft + Vec3{column, 0, row} * cellsize, *labFile);
        progress = float(index + 1) / float(cellCount);
        co_await nextFrame();
    }

    // Multiplies, so that a scale the pivot already had is kept.
    if (mazePivot) mazePivot->transform().setLocalScale(mazePivot->transform().localScale() * labFile->LabirScale);
    Log::info("The maze has {} blocks", objCount);
    QdEditorGUI::isDoLabirMake = false;
    QdEditorGUI::isEndLabirMake = true;
}

const std::string& QdLabirintGen::blockFor(float thickness) const {
    // Tested from thick to thin, so 0.8 gets Block075Pref, and whatever is below 0.5 gets
    // Block025Pref.
    if (thickness >= 1) return Block1Pref;
    if (thickness >= 0.75f) return Block075Pref;
    return thickness >= 0.5f ? Block05Pref : Block025Pref;
}

void QdLabirintGen::makeCell(SceneObject& parent, const vok::mazeCell& walls, Vec3 center,
                             const QdFileLabirOptions& labFile) {
    const float half = float(labFile.WayWidht) / 2;
    if (walls.isWallFront) makeBlockInPosition(parent, center + axis::forward * half, labFile, axis::forward);
    if (walls.isWallBack) makeBlockInPosition(parent, center + axis::back * half, labFile, axis::back);
    if (walls.isWallLeft) makeBlockInPosition(parent, center + axis::right * half, labFile, axis::left);
    if (walls.isWallRidht) makeBlockInPosition(parent, center + axis::left * half, labFile, axis::right);
}

void QdLabirintGen::makeBlockInPosition(SceneObject& parent, Vec3 position, const QdFileLabirOptions& labFile,
                                        Vec3 direct) {
    if (!BlockPref) return;
    SceneObject& block = BlockPref->copyInto(parent);
    ++objCount;
    block.transform().setLocalPose(position, facing(direct));
    // Measured along the block's own axes, so the same three values fit whichever way it faces.
    block.transform().setLocalScale({labFile.WayWidht, labFile.WallHieght, labFile.WallWidht});
    if (auto* item = block.get<QdItem>()) item->setSelectMaterial(labFile.iMaterial);
}

}  // namespace taltrove
