/*
 * Visits the screens around the start menu and checks that each control leads where it should,
 * that leaving goes back one screen at a time, and that options outlast a restart. Settings
 * written before start() play the part of earlier sessions, including values that no longer make
 * sense. What the game then stores is compared with what was chosen.
 */
#include "engine/host/Host.h"
#include "engine/ui/Widgets.h"
#include "menus/MenuTest.h"

namespace taltrove {
namespace {

using Screens = MenuTest;

// One step of a walk: the control to press and the scene that must be active afterwards.
struct Way {
    const char* control;
    const char* scene;
};

TEST_F(Screens, AreReachedByMouseAndTouchAndLeftOneAtATime) {
    // Each walk begins and ends in the start menu, so they can follow one another in a single run,
    // first by mouse and then by touch.
    const std::vector<Way> walks[] = {
        {{"Settings", "Options"}},
        {{"BtnFeedBack", "FeedBack01"}},
        {{"Template editor", "QdFilesSelect"}},
        {{"Level editor", "QdFilesSelect"}, {"New", "QdFormNewEditor"}},
        {{"Game - lacations", "QdFilesSelect"}, {"Yard", "QdSavaSelect"}, {"Avatar", "QdAvatarSelect"}},
        {{"Game - lacations", "QdFilesSelect"}, {"Yard", "QdSavaSelect"}, {"Layout", "QdWeaponsSelect"}},
    };
    addFile("Yard");
    // Opens the list on the player's own files, so that "Yard" can be pressed without choosing a
    // category first.
    Settings::setInt("FC_SelectFileIndexLocations", 1);
    start();
    for (const bool byTouch : {false, true})
        for (const auto& walk : walks) {
            for (const Way& way : walk) {
                byTouch ? driver->tap(way.control) : driver->click(way.control);
                ASSERT_EQ(scene(), way.scene);
            }
            // The test comes before the decrement, so the unsigned count does not wrap at zero.
            // For a walk of three steps the body sees 2, 1 and 0, and expects the second scene,
            // the first scene and the start menu.
            for (size_t left = walk.size(); left-- > 0;) {
                // Some screens offer "Cancel" in place of "Back".
                if (byTouch)
                    driver->tap(driver->canClick("Back") ? "Back" : "Cancel");
                else
                    driver->key(Key::Escape, 1.5f);
                ASSERT_EQ(scene(), left == 0 ? "StartMenu" : walk[left - 1].scene);
            }
        }
}

TEST_F(Screens, OptionsAndTheChosenCategorySurviveARestart) {
    addFile("Yard");
    // Plays in a run of its own, so the later start knows only what was stored.
    inEarlierRun([&] {
        start();
        click({"Settings", "Autorepeat previous material", "BtnAudMt"});
        // Dragged well past the end of the slider, so the volume must stop at exactly 1.
        driver->drag(driver->pointOf("SldrAudioVol"), {1279, 100}, 0.2f);
        click({"Back", "Lacation editor", "My", "Back"});
    });
    start();
    EXPECT_FALSE(QdGlbOptions::isAutoRepeatMaterial);
    EXPECT_TRUE(QdGlbOptions::isAutoRepeatSet);
    EXPECT_FALSE(QdGlbOptions::isAudioPlay);
    EXPECT_EQ(QdGlbOptions::AudioVol, 1);
    EXPECT_EQ(QdGlbOptions::AskRateCount, 3);
    click({"Lacation editor"});
    EXPECT_TRUE(driver->sees("Yard"));
}

TEST_F(Screens, OptionsOpenedFirstKeepThePlayersProgress) {
    Settings::setInt("GameLevel", 7);
    // The start menu is skipped, so Options must not write back progress that nothing has loaded
    // yet.
    start("Options");
    click({"Back"});
    EXPECT_EQ(Settings::getInt("GameLevel"), 7);
}

TEST_F(Screens, TheRatePromptComesOnTheTwentySixthStartUntilItIsDeclined) {
    // The first arrival in the start menu is the 25th and passes quietly. Coming back from
    // Settings is the 26th and brings the prompt.
    Settings::setInt("AskRateCount", 24);
    start();
    EXPECT_EQ(scene(), "StartMenu");
    click({"Settings", "Back"});
    ASSERT_EQ(scene(), "QdSetRate");

    click({"Don't ask again.", "Ok"});
    EXPECT_EQ(scene(), "StartMenu");
    EXPECT_EQ(Host::interceptedLaunches().size(), 1u);
    EXPECT_EQ(Settings::getInt("isDontAskRateAgain"), 1);
    EXPECT_EQ(QdGlbOptions::AskRateCount, 0);
}

TEST_F(Screens, TheNewLocationFormRefusesBadNamesAndRemembersItsChoices) {
    // A terrain that does not exist and a method out of range: the form must open all the same.
    // The method cannot be chosen until a terrain with autogeneration is.
    Settings::setString("NF_curTerrainName", "Nowhere");
    Settings::setInt("NF_GenTrn_MakeMetod", 99);
    start();
    click({"Lacation editor", "New"});
    EXPECT_FALSE(driver->canClick("DDW_makeMethod"));
    // What is typed, and a part of the message it must bring.
    const std::pair<const char*, const char*> refusals[] = {{"", "The Name field is not filled."},
                                                            {"..", "nor be . or .."},
                                                            {"a/b", "can't hold /"},
                                                            {"a~b", "can't hold /"}};
    for (const auto& [name, refusal] : refusals) {
        click({"FieldName"});
        driver->type(name);
        click({"Ok"});
        EXPECT_TRUE(driver->sees(refusal)) << name;
        // The first Ok sent the form, this one closes the message. The form must still be there
        // for the next name.
        click({"Ok"});
        ASSERT_EQ(scene(), "QdFormNewEditor");
    }

    click({"DDW_curTerrain", "Autogeneration (500x500m)", "DDW_makeMethod", "Wall in a circle", "FieldName"});
    driver->type("Crater");
    // The setting is a whole number, so 6.5 is stored as 6.
    widget<Slider>("Sld_SquareGen_GRAIN").setValue(6.5f);
    click({"Ok"});
    EXPECT_EQ(scene(), "Terrain_m3");
    EXPECT_EQ(QdGlbOptions::curSaveName, "Crater");
    EXPECT_EQ(QdGlbOptions::GenTrn_MakeMetod, QdTerreinMakeMetod::circle);
    // Not touched in the form, so it must arrive with its default, as must the noise power below.
    EXPECT_EQ(QdGlbOptions::GenTrn_Circle_craterRadius, 60);
    EXPECT_EQ(Settings::getInt("NF_GenTrn_diamond_square_GRAIN"), 6);
    EXPECT_EQ(Settings::getFloat("NF_GenTrn_Noise_power"), 2.5f);
    EXPECT_EQ(Settings::getString("NF_curTerrainName"), "Terrain_m3");
}

}  // namespace
}  // namespace taltrove
