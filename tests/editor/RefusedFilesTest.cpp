// A template or a maze setup that the editor cannot open says why.

#include "editor/QdMenuEditorLabir.h"
#include "editor/Workshop.h"
#include "engine/host/Files.h"
#include "engine/scene/Scenes.h"
#include "location/QdFileLabirOptions.h"
#include "menus/QdFilesSelectUI.h"
#include "support/Unreadable.h"

namespace taltrove {
namespace {

// The rows below reuse these pointers, and the tests tell cases apart by comparing addresses, not
// text. A reason spelled out again in a row might not compare equal.
constexpr const char* unreadable = "This account may not read it.";
constexpr const char* gone = "The file is no longer there.";
constexpr const char* template_ = "\nversion=12\nNumQdItems=0\n";
constexpr const char* setup = R"({"LabirWidht":6,"LabirLeng":6})";

using RefusedFiles = Workshop;

// Writes all the files before the game starts, then clicks each one in the palette and reads the
// message. The files that go missing must exist at first, since a row has to be listed before it
// can be clicked.
TEST_F(RefusedFiles, ATemplateOrAMazeSetupThatCannotBeTakenSaysWhy) {
    const Path templates = dataFolder / "Templates/User", mazes = dataFolder / "Labirint/User";
    const struct {
        const char* category;
        const char* row;
        Path file;
        const char* reason;
    } cases[] = {
        {"Templates\nMy", "Secret", templates / "Templ01~Secret~.kvsavtempl", unreadable},
        {"Templates\nMy", "Newer", templates / "Templ01~Newer~.kvsavtempl",
         "It was made by a newer version of the game. Update the game to open it."},
        {"Templates\nMy", "Gone", templates / "Templ01~Gone~.kvsavtempl", gone},
        {"Mazes\nMy", "Secret", mazes / "Labir01~Secret~.kvsavlabir", unreadable},
        {"Mazes\nMy", "Gone", mazes / "Labir01~Gone~.kvsavlabir", gone},
    };
    for (const auto& [category, row, file, reason] : cases) {
        // The reason chooses the contents. Newer gets version 13, one above the 12 of the good
        // template, so that only the version differs; a .kvsavlabir file gets the maze setup, and
        // the rest get the good template.
        const std::string contents = reason == cases[1].reason           ? "\nversion=13\nNumQdItems=0\n"
                                     : file.extension() == ".kvsavlabir" ? setup
                                                                         : template_;
        if (reason == unreadable)
            writeUnreadable(file, contents);
        else
            ASSERT_TRUE(Files::write(file, contents));
    }
    startBuilding();

    const AsUnprivileged unprivileged;
    // If the file could still be read here, the Secret rows would fail for a cause outside the
    // editor, so the test stops first.
    ASSERT_FALSE(AsUnprivileged::readsAnything(cases[0].file));
    for (const auto& [category, row, file, reason] : cases) {
        openPalette();
        driver->click(category);
        driver->wait(0.2f);
        if (reason == gone) {  // after the palette listed it
            ASSERT_TRUE(Files::remove(file));
        }
        driver->click(row);
        driver->wait(0.1f);
        EXPECT_TRUE(driver->sees("File read error")) << row;
        EXPECT_TRUE(driver->sees(reason)) << row;
        driver->click("Ok");
        // A refused file must leave the hand empty.
        EXPECT_FALSE(QdEditorGUI::GobjForSet) << row;
    }
}

// Hands the files straight to the loader instead of clicking rows, so the second one need not be
// listed and is never written.
TEST_F(RefusedFiles, TheMazeFormSaysWhyItCannotOpenASetup) {
    const Path secret = dataFolder / "Labirint/User/Labir01~Secret~.kvsavlabir";
    writeUnreadable(secret, setup);
    start();
    const AsUnprivileged unprivileged;
    ASSERT_FALSE(AsUnprivileged::readsAnything(secret));
    const std::pair<Path, const char*> cases[] = {{secret, unreadable},
                                                  {secret.parent_path() / "Labir01~Gone~.kvsavlabir", gone}};
    for (const auto& [file, reason] : cases) {
        // As its list opens it
        ASSERT_TRUE(QdFilesSelectUI::loadGameFromFile(std::make_shared<QdFile>(file, QdFilesType::LibirintPreset)));
        driver->settle();
        EXPECT_TRUE(driver->sees("File read error")) << file;
        EXPECT_TRUE(driver->sees(reason)) << file;
        driver->click("Ok");
        // The refusal must come before any change of scene, which also lets the second case start
        // from the same place.
        EXPECT_EQ(Scenes::activeName(), "StartMenu");
    }
}

}  // namespace
}  // namespace taltrove
