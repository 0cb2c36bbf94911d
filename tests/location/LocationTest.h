/*
 * A fixture that puts a location into play without clicking through the menus. It sets the shared
 * options that say what to load, loads the scene named after the terrain and lets the driver
 * settle. A location is either begun anew or first written to the user's folder; the flag that
 * tells the two apart must be set before the shared last step.
 */
#pragma once

#include "core/QdGlbOptions.h"
#include "core/QdSceenRetSteck.h"
#include "engine/scene/Scenes.h"
#include "location/QdFile.h"
#include "location/QdTerrainIO.h"
#include "support/GameTest.h"

namespace taltrove {

/// The game, with locations opened as the file list opens them.
class LocationTest : public GameTest {
protected:
    using GameType = QdGlbOptions::QdGameType;

    LocationTest() { start(); }

    Path pathOf(const std::string& terrain) const {
        return dataFolder / "Locations/User" / (terrain + "~Test~.kvsavlocat");
    }

    void openNew(const std::string& terrain) {
        QdGlbOptions::isNewTerrain = true;
        enter(terrain, GameType::Editor);
    }

    void open(const std::string& terrain, std::string_view contents, GameType gameType = GameType::Editor) {
        // A failed write ends only this helper, not the test that called it.
        ASSERT_TRUE(Files::write(pathOf(terrain), contents));
        QdGlbOptions::isNewTerrain = false;
        enter(terrain, gameType);
    }

    /// Saves the location being edited, and returns the file.
    std::string save() const {
        // "Test" must match the name within pathOf, or the read finds no file and gives an empty
        // string.
        EXPECT_TRUE(QdTerrainIO::SaveTerrain("Test"));
        return Files::read(pathOf(Scenes::activeName())).value_or("");
    }

private:
    void enter(const std::string& terrain, GameType gameType) {
        QdGlbOptions::curGameType = gameType;
        QdGlbOptions::curSaveFile =
            std::make_shared<QdFile>(pathOf(terrain).filename(), QdFilesType::Locations, QdFileSubCateogory::User);
        QdSceenRetSteck::LoadScene(terrain, /*isAdd=*/false);
        driver->settle();
    }
};

}  // namespace taltrove
