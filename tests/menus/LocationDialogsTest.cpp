/*
 * Takes locations through the dialogs that open over a running editor: saving, the level's rule,
 * and the control options. Each test starts or opens a location, presses buttons in the strip and
 * compares the fields, the files on disk or the stored settings. Refusals and failures matter as
 * much as success, since the player's work exists only in the open location until it is saved.
 */
#include "core/QdLocale.h"
#include "engine/ui/Widgets.h"
#include "location/QdFile.h"
#include "menus/MenuTest.h"
#include "menus/QDOptionControlUI.h"
#include "menus/QdSaveDlg.h"

namespace taltrove {
namespace {

class LocationDialogs : public MenuTest {
protected:
    // Accepts the form as it stands, so the location gets the proposed name, "New place".
    void startNewLocation() {
        start();
        click({"Lacation editor", "New", "Ok"});
    }

    // The editor captures the pointer, so it is freed before anything can be pressed. When the
    // strip is folded the button cannot be clicked, and the strip is opened first.
    void pressInStrip(IDsGUIButton id) {
        const std::string& button = QdLocale::getGUIButtonString(id);
        driver->freePointer();
        if (!driver->canClick(button)) driver->click(QdLocale::getGUIButtonString(IDsGUIButton::MainMenuColaps));
        driver->click(button);
    }

    // Typing replaces what the field held, so nothing needs to be cleared before.
    void typeInto(const char* field, const std::string& text) {
        driver->click(field);
        driver->type(text);
    }
};

TEST_F(LocationDialogs, ALevelKeepsItsLongNameNumberAndRuleWhenSavedAgain) {
    const std::string name = "A name so long that the field cannot show all of it at once";
    startNewLocation();
    pressInStrip(IDsGUIButton::MainMenuExit);
    typeInto("FieldSaveName", name);
    click({"Rule", "Level"});
    typeInto("FieldLevel", "40");
    click({"Save", "Back", "Level editor", "My", name.c_str()});

    // The second save changes nothing in the dialog. Number and rule must come from the opened
    // file, not from the defaults of a new level.
    pressInStrip(IDsGUIButton::MainMenuSave);
    click({"Save"});
    EXPECT_FALSE(QdSaveDlg::isSaveDlg);
    // A new QdFile reads the values back from disk, independent of what the game still holds in
    // memory.
    QdFile saved("Terrain01~" + name + "~.kvsavlvl", QdFilesType::LocationsLVL, QdFileSubCateogory::User);
    saved.loadInfo();
    EXPECT_EQ(saved.GameLevel, 40);
    EXPECT_TRUE(saved.curRule);
}

TEST_F(LocationDialogs, ANameFieldThatIsFullSaysSo) {
    startNewLocation();
    pressInStrip(IDsGUIButton::MainMenuExit);
    // 59 characters are just short of the limit, and the 70 typed next are enough to reach it.
    // They replace the x's, so a full field holds only y's, cut at maxLength.
    typeInto("FieldSaveName", std::string(59, 'x'));
    const InputField& field = *driver->findObject("FieldSaveName").get<InputField>();
    EXPECT_FALSE(field.isFull());
    driver->type(std::string(70, 'y'));
    EXPECT_EQ(field.text(), std::string(field.maxLength, 'y'));
    EXPECT_TRUE(field.isFull());
}

TEST_F(LocationDialogs, AReceivedNameLongerThanTheFieldIsCountedTrulyAndSavedWhole) {
    // Pads the text on the right with o's to exactly the longest name a file may have.
    const std::string name = fmt::format("{:o<{}}", "A place far, far away, and so", QdFile::longestName);
    const Path received = scratch.path / fmt::format("Terrain01~{}~.kvsavlocat", name);
    ASSERT_TRUE(Files::write(received, "version=12\nGameLevel=-1\nNumQdItems=0\n"));
    start();
    driver->dropFile(received.native());
    click({"Friend", "Lacation editor", "Friend", name.c_str()});

    pressInStrip(IDsGUIButton::MainMenuSave);
    driver->click("FieldSaveName");
    const InputField& field = widget<InputField>("FieldSaveName");
    // The limit holds for typing only. A name that came with a file stays whole, and the counter
    // shows its real length even where that exceeds the limit.
    EXPECT_EQ(field.text(), name);
    EXPECT_EQ(field.count(), fmt::format("{}/{}", name.size(), field.maxLength));
    click({"Save"});
    EXPECT_TRUE(Files::isFile(dataFolder / "Locations/User" / received.filename()));
}

TEST_F(LocationDialogs, ABadNameOrAFailedWriteKeepsThePlayerInTheLocation) {
    startNewLocation();
    pressInStrip(IDsGUIButton::MainMenuExit);
    typeInto("FieldSaveName", "..");
    click({"Save"});
    EXPECT_TRUE(driver->sees("nor be . or .."));
    click({"Ok"});

    const Path folder = dataFolder / "Locations/User";
    // A plain file now takes the place of the folder, so the save cannot be written there.
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(Files::write(folder, "a file where the folder should be"));
    typeInto("FieldSaveName", "Yard");
    click({"Save"});
    EXPECT_TRUE(driver->sees("File copy error"));
    EXPECT_TRUE(driver->sees("Something of that name is in the way."));
    click({"Ok"});
    // The dialog must still be open after the message, or the player could not try another name.
    EXPECT_TRUE(QdSaveDlg::isSaveDlg);

    // Escape closes just the dialog and stays in the location; "No save" is what leaves without
    // saving.
    driver->key(Key::Escape);
    EXPECT_FALSE(QdSaveDlg::isSaveDlg);
    EXPECT_EQ(scene(), "Terrain01");
    pressInStrip(IDsGUIButton::MainMenuExit);
    click({"No save"});
    EXPECT_EQ(scene(), "QdFilesSelect");
}

TEST_F(LocationDialogs, AnotherLocationOfTheSameNameIsReplacedOnlyWithConsent) {
    const Path older = addFile("New place");
    // Kept for comparison: "No" must leave this text untouched, and "Yes" must change it.
    const auto olderText = Files::read(older);
    startNewLocation();
    pressInStrip(IDsGUIButton::MainMenuExit);
    click({"Save"});
    EXPECT_TRUE(driver->sees("Replace it?"));
    click({"No"});
    EXPECT_EQ(Files::read(older), olderText);

    // The dialog is still open after "No", and Return presses its Save again.
    driver->key(Key::Return);
    click({"Yes"});
    EXPECT_NE(Files::read(older), olderText);
    EXPECT_EQ(scene(), "QdFilesSelect");
}

TEST_F(LocationDialogs, ControlValuesAreStoredOnlyByOkAndSurviveTheirSliders) {
    // At a sensitivity of 0 touches would move nothing, so loading has to replace it with a
    // positive value.
    Settings::setFloat("tachSencety", 0);
    Settings::setFloat("JosticSenserLeftInGame", 2.5f);
    startNewLocation();
    EXPECT_GT(QdGlbOptions::tachSencety, 0);

    pressInStrip(IDsGUIButton::OptionControl);
    EXPECT_FALSE(driver->canClick("SLD_rotateSpeed"));
    // Ok without a change stores the values as they were. The 2.5 must not be clipped or rounded
    // by the slider that shows it.
    click({"Ok"});
    EXPECT_EQ(Settings::getFloat("JosticSenserLeftInGame"), 2.5f);
    EXPECT_EQ(Settings::getFloat("CameraStepMove"), 0.5f);

    pressInStrip(IDsGUIButton::OptionControl);
    // The defaults would make the step 3.5, but Cancel keeps the stored 0.5. The same press
    // followed by Ok stores them.
    click({"BtnSetDefault", "Cancel"});
    EXPECT_EQ(Settings::getFloat("CameraStepMove"), 0.5f);
    pressInStrip(IDsGUIButton::OptionControl);
    click({"BtnSetDefault", "Ok"});
    EXPECT_EQ(Settings::getFloat("CameraStepMove"), 3.5f);
    EXPECT_EQ(Settings::getFloat("tachSencety"), 1800);
}

}  // namespace
}  // namespace taltrove
