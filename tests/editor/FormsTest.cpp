/*
 * Goes through the forms and file menus by clicking their controls. The first test sets a rule,
 * the teams and a spawn point, saves them and reads them back from the file; the second shows a
 * locked rule before play. The last one runs for both the location menu and the template menu, and
 * takes a file from being made to being listed and opened as a built-in one.
 */
#include "core/QdLocale.h"
#include "core/QdSceenRetSteck.h"
#include "editor/Workshop.h"
#include "engine/scene/Scenes.h"
#include "location/QdTeamLocation.h"
#include "play/QdRule.h"

namespace taltrove {
namespace {

using Forms = Workshop;

TEST_F(Forms, RulesTeamsAndASpawnPointGoIntoTheFile) {
    startBuilding();
    openPalette();
    driver->click("Rule");
    driver->click("Maximum time");
    driver->click("Sld_LimitTime");
    // The label stands for 22 × 60 + 35 = 1355, the LimitTime expected after reopening. Cancel
    // leaves the form but must not undo it.
    driver->expect("22:35");
    driver->click("Cancel");

    driver->click("Commands ...");
    driver->click("Alliance3");
    driver->click("Civil");
    driver->click("Ok");

    pickObject(Qd_CategoryType::People, "flag_team");
    driver->freePointer();
    // Two steps of arrow 1 and one of arrow 2 have to give the team 3 and the radius 5.5 checked
    // at the end.
    for (const int row : {1, 1, 2}) driver->clickAt(nextArrow(row));
    placeAt(ground(0, 5));

    leaveEditor();
    driver->click("Save");
    // The first Save opens the form, where this box puts the rule into the file; the second Save
    // writes it.
    driver->click("TGL_isCurRule");
    driver->click("Save");
    // Teams and rule live in globals that outlast the location. Without this reset the checks
    // below would pass on what is left in memory, even if the file held nothing.
    QdGlbOptions::curTeams.setDefault();
    QdGlbOptions::CurRule = std::make_shared<QdRule>();
    reopen();

    EXPECT_TRUE(QdGlbOptions::CurRule->isLimitTime);
    EXPECT_EQ(QdGlbOptions::CurRule->LimitTime, 22 * 60 + 35);
    EXPECT_EQ(QdGlbOptions::curTeams.getTeam(3)->Aianse, 0);
    const auto* spawnPoint = Scenes::findComponent<QdTeamLocation>();
    ASSERT_TRUE(spawnPoint);
    EXPECT_EQ(spawnPoint->teamNum, 3);
    EXPECT_EQ(spawnPoint->SpavnRadius, 5.5f);
}

TEST_F(Forms, TheRuleOfAFileIsOnlyShownBeforePlay) {
    start();
    // A reference to the current rule itself, so the changes below are what the form shows.
    QdRule& rule = *QdGlbOptions::CurRule;
    rule.isNotChange = rule.isEntranceTicket = true;
    rule.EntranceTicket = 30;
    QdSceenRetSteck::LoadScene("QdRuleEditor");
    driver->wait(0.2f);

    driver->expect("30@");
    // A locked rule can be read but not accepted or altered, which leaves Cancel as the way out.
    for (const char* control : {"Ok", "Entrance ticket", "Sld_EntranceTicket"}) EXPECT_FALSE(driver->canClick(control));
    driver->click("Cancel");
    EXPECT_EQ(Scenes::activeName(), "StartMenu");
}

// What differs between the two menus: the scene of the menu, the scene that New opens, and the
// folder and extension of the files saved there.
struct Menu {
    const char *scene, *terrain, *folder, *extension;
};

class FileMenus : public Workshop, public testing::WithParamInterface<Menu> {};

TEST_P(FileMenus, StartListAndOpenFiles) {
    const Menu& menu = GetParam();
    start(menu.scene);
    // This menu offers several terrains, so one is chosen first. The string_view makes it a
    // comparison of text; two char pointers would be compared by address.
    if (menu.terrain == std::string_view{"Terrain04"}) driver->click(QdLocale::getTerrainName(6));
    driver->click("New");
    ASSERT_EQ(Scenes::activeName(), menu.terrain);
    driver->wait(1.5f);
    origin = builder().position();
    pickBlock();
    placeAt(ground(0, 3));
    saveAs("Shed");

    // The menus list what is built in.
    const std::string fileName = std::string{menu.terrain} + "~Shed~." + menu.extension;
    const Path folder = dataFolder / menu.folder;
    // Empties the folder of built-in files, so that Shed is the one entry in it.
    std::filesystem::remove_all(folder / "Dft");
    std::filesystem::create_directories(folder / "Dft");
    // Moved, not copied: the Shed listed below can no longer come from the user's folder. This has
    // to happen before the menu is shown again.
    std::filesystem::rename(folder / "User" / fileName, folder / "Dft" / fileName);
    driver->click("Exit Lacation");
    driver->click("No save");

    driver->expect("Shed");
    // A built-in file can be opened but not deleted.
    EXPECT_FALSE(driver->canClick("Delete"));
    driver->click("Open");
    driver->wait(0.5f);
    EXPECT_EQ(Scenes::activeName(), menu.terrain);
    EXPECT_EQ(placed().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Both, FileMenus,
                         testing::Values(Menu{"QdMenuEditor", "Terrain04", "Locations", "kvsavlocat"},
                                         Menu{"QdMenuEditorTempl", "Templ01", "Templates", "kvsavtempl"}));

}  // namespace
}  // namespace taltrove
