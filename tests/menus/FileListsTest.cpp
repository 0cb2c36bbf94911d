/*
 * Walks through the lists of locations, levels and saves, and checks what they show, lock, refuse,
 * open and delete. A test first lays out files and stored settings, then starts the game and
 * presses controls by their captions. Results are read from the screen, the active scene, the
 * static state in QdGlbOptions and the files on disk. A file written while a list is open shows up
 * after a switch of category, which is why several tests press "Friend" and then "My".
 */
#include <fstream>

#include "core/QdSceenRetSteck.h"
#include "engine/host/Host.h"
#include "location/QdFile.h"
#include "menus/MenuTest.h"
#include "menus/QdListFilesAdaptor.h"
#include "menus/QdSaveSelectUI.h"

namespace taltrove {
namespace {

class FileLists : public MenuTest {
protected:
    // Writes the location too, so that the save has a parent, and uses that location's text as the
    // save. Calling it again for the same location only writes the location file anew.
    Path addSave(const std::string& location, const std::string& name) const {
        const Path file = dataFolder / "Save/Locations/User" / location / ("Terrain01~" + name + "~.kvsavgame");
        EXPECT_TRUE(Files::copy(addFile(location), file));
        return file;
    }

    static QdListFilesAdaptor& files() { return widget<QdListFilesAdaptor>("FileList"); }
};

TEST_F(FileLists, LevelsAboveTheNextAreLockedAndNeverOffered) {
    // Level 1 is won, so 2 comes next. While just 1 and 3 have files, there is nothing to offer as
    // next, and 3 stays locked although it can be selected.
    Settings::setInt("GameLevel", 1);
    addFile("Won", 1);
    addFile("Far", 3);
    start();
    click({"Game - levels", "My", "Far"});
    EXPECT_EQ(scene(), "QdFilesSelect");
    EXPECT_TRUE(driver->sees("Game - Level"));
    EXPECT_FALSE(driver->canClick("To level 2"));
    EXPECT_FALSE(driver->canClick("New"));
    EXPECT_FALSE(driver->canClick("Delete"));

    addFile("Next", 2);
    click({"Friend", "My", "To level 2"});
    EXPECT_EQ(scene(), "QdSavaSelect");
    EXPECT_EQ(QdGlbOptions::baseLocationFile->name, "Next");
}

TEST_F(FileLists, AThousandFilesNeedOnlyAScreenfulOfRows) {
    for (int i = 0; i < 1000; ++i) {
        std::filesystem::create_directories(dataFolder / "Locations/User");
        // The stream is a temporary that closes at the end of the statement, so each file is
        // complete before the game starts. Four digits make the names sort in the order of their
        // numbers.
        std::ofstream(dataFolder / fmt::format("Locations/User/Terrain01~Place {:04}~.kvsavlocat", i))
            << "version=12\n";
    }
    start();
    click({"Game - lacations", "My"});
    EXPECT_EQ(files().Data.size(), 1000u);
    driver->pointOf("Place 0999");
    // Fewer than 16 children for 1000 entries means that rows are shared between entries. A row
    // made for each file would fail here.
    EXPECT_LT(files().transform().childCount(), 16);
    click({"Place 0999"});
    EXPECT_EQ(QdGlbOptions::baseLocationFile->name, "Place 0999");
}

TEST_F(FileLists, AStoredCategoryOfAnotherTypeGivesWayToTheFirst) {
    addFile("Mine", 1);
    // Both values fit the level lists, but the location editor shows locations. It must fall back
    // to the first category, which does not list "Mine", and store that choice as 0 on leaving.
    Settings::setInt("FC_iSelectLocations", 1);
    Settings::setInt("FC_SelectFileIndexLocations", 5);  // The player's levels.
    start();
    click({"Lacation editor"});
    EXPECT_FALSE(driver->sees("Mine"));
    click({"Back"});
    EXPECT_EQ(Settings::getInt("FC_iSelectLocations"), 0);
    EXPECT_EQ(Settings::getInt("FC_SelectFileIndexLocations"), 0);
}

TEST_F(FileLists, AReloadRightAfterALoadListsEachFileOnce) {
    addFile("Yard");
    Settings::setInt("FC_SelectFileIndexLocations", 1);
    // Set before the scene starts, so a reload is due as soon as the first load has run. Entries
    // of the first load must not remain beside those of the second.
    QdListFilesAdaptor::isNeadReload = true;
    start("QdFilesSelect");
    driver->wait(0.5f);
    EXPECT_EQ(files().Data.size(), 1u);
}

TEST_F(FileLists, DeletingAsksFirstAndTakesTheSavesAlong) {
    const Path save = addSave("Yard", "Evening"), otherSave = addSave("Zoo", "Noon");
    start();
    click({"Lacation editor", "My"});
    // addFile serves here to get the path; the location it writes is removed at once. That leaves
    // the save of "Zoo" without a location, and deleting "Yard" must not take it along.
    Files::remove(addFile("Zoo"));
    click({"Friend", "My", "Delete"});
    EXPECT_TRUE(driver->sees("You want to remove:'Yard'?"));
    // Escape must close the question without an answer, or the next "Delete" could not be pressed.
    driver->key(Key::Escape);
    click({"Delete", "Cancel"});
    EXPECT_TRUE(Files::isFile(save));

    click({"Delete", "Ok"});
    EXPECT_TRUE(driver->sees("The list is empty."));
    EXPECT_FALSE(Files::isFile(save));
    EXPECT_TRUE(Files::isFile(otherSave));
}

TEST_F(FileLists, FailuresAreShownAndAHastySecondPressIsIgnored) {
    // "Options" is a scene of the game but no terrain, so the file is listed like any other and
    // fails only when it is opened.
    ASSERT_TRUE(Files::write(dataFolder / "Locations/User/Options~Trap~.kvsavlocat", "version=12\n"));
    start();
    click({"Lacation editor", "My", "Trap"});
    EXPECT_EQ(scene(), "QdFilesSelect");
    EXPECT_TRUE(driver->sees("File read error"));
    EXPECT_TRUE(driver->sees("It is made for a terrain that this game does not have."));
    EXPECT_FALSE(driver->sees("Loading..."));
    click({"Ok"});

    // The point is taken once and both presses follow without a wait, so the second comes too
    // early to count and only one launch is recorded. The wait after that lets the next press
    // count again.
    const Vec2 share = driver->pointOf("Share with a friend");
    for (int press = 0; press < 2; ++press)
        for (const auto phase : {Touch::Phase::Began, Touch::Phase::Ended}) driver->touch(0, phase, share);
    EXPECT_EQ(Host::interceptedLaunches().size(), 1u);
    driver->wait(0.4f);
    Host::interceptLaunches(false);
    click({"Share with a friend"});
    EXPECT_TRUE(driver->sees("Options~Trap~.kvsavlocat"));
}

TEST_F(FileLists, SavesAreListedUnderTheirLocationOnBothScreens) {
    const Path evening = addSave("Yard", "Evening");
    addSave("Zoo", "Noon");
    start();
    click({"Game - lacations", "My", "Yard"});
    EXPECT_FALSE(driver->sees("Noon"));
    click({"Delete", "Cancel", "Evening"});
    EXPECT_EQ(scene(), "Terrain01");
    EXPECT_EQ(QdGlbOptions::curSaveFile->ParentFile->name, "Yard");

    // Goes to the other screen of saves directly. The load has to settle before its controls can
    // be pressed.
    QdSceenRetSteck::LoadScene("QdMenuSelectGame");
    driver->settle();
    click({"Delete", "No"});
    EXPECT_TRUE(driver->sees("Evening"));
    click({"Delete", "Yes"});
    EXPECT_FALSE(Files::isFile(evening));
    // The last save is gone by now, yet a new game must still know "Yard" as its parent.
    click({"New"});
    EXPECT_EQ(scene(), "Terrain01");
    EXPECT_EQ(QdGlbOptions::curSaveFile->ParentFile->name, "Yard");

    QdSceenRetSteck::LoadScene("QdMenuEditor");
    driver->settle();
    click({"Open"});
    EXPECT_EQ(scene(), "QdMenuSelectGame") << "in play the location menu leads to the saves";
}

/// A level whose name is as long as a name may be, on the panel that starts it.
class LongestName : public MenuTest, public ::testing::WithParamInterface<IVec2> {
protected:
    // Appends the phrase of 21 characters until the limit is reached or passed, then cuts to the
    // exact length. The final Z keeps the cut from leaving a space at the end.
    static std::string longestName() {
        std::string name;
        while (name.size() < QdFile::longestName) name += "Rides over the ridge ";
        name.resize(QdFile::longestName);
        name.back() = 'Z';
        return name;
    }

    /// The whole button lies in the window, and a press there reaches it.
    void expectInReach(Handle<Text> caption) {
        // An ASSERT leaves only this function, not the test that called it. It is here because the
        // caption is dereferenced next.
        ASSERT_TRUE(caption);
        Widget& button = *caption->object().parent()->get<Widget>();
        const Rect area = button.rect();
        EXPECT_GE(area.y, 0) << caption->text;
        // Half a pixel is allowed for rounding in the layout.
        EXPECT_LE(area.y + area.height, float(GetParam().y) + 0.5f) << caption->text;
        EXPECT_TRUE(driver->canClick(caption->text)) << caption->text;
    }
};

TEST_P(LongestName, LeavesRuleAndNewInReachAndTheLevelStarts) {
    // The window size is read by start(), so it has to be set before.
    options.size = GetParam();
    const std::string name = longestName();
    addFile(name, 1);
    start();
    click({"Game - levels", "My", name.c_str()});
    ASSERT_EQ(scene(), "QdSavaSelect");
    auto& screen = *Scenes::findComponents<QdSaveSelectUI>().at(0);
    expectInReach(screen.TXT_Rules);
    expectInReach(screen.TXT_NewButton);

    click({"Rule"});
    EXPECT_EQ(scene(), "QdRuleEditor");
    click({"Cancel", "New"});
    EXPECT_EQ(scene(), "Terrain01");
    EXPECT_EQ(QdGlbOptions::baseLocationFile->name, name);
}

// The low window is the hard case: a long name takes more lines there and pushes the buttons down.
INSTANTIATE_TEST_SUITE_P(Windows, LongestName, ::testing::Values(IVec2{1280, 720}, IVec2{800, 480}));

}  // namespace
}  // namespace taltrove
