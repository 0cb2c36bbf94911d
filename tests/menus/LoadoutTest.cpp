/*
 * Checks which choices on the avatar and weapon screens reach the stored settings, and by which
 * buttons. The avatar is stored by its Ok alone, while the weapon slots are also stored on leaving
 * with Escape or Back.
 */
#include "core/QdLocale.h"
#include "menus/MenuTest.h"
#include "menus/QdAvatarSelectUI.h"
#include "menus/QdWeaponsSelectUI.h"

namespace taltrove {
namespace {

class Loadout : public MenuTest {
protected:
    /// Clicks an item of the list, and buys it if it must be bought.
    void choose(const char* path) {
        click({QdLocale::getQdObjectName(path).c_str()});
        if (driver->canClick("Btn_Buy")) click({"Btn_Buy", "Ok"});
    }

    // Money for the purchases, stored before a test starts the game.
    Loadout() { Settings::setInt("currencySum", 100000); }
};

TEST_F(Loadout, OnlyOkStoresTheAvatar) {
    addFile("Yard");
    start();
    click({"Game - lacations", "My", "Yard", "Avatar"});
    choose("QdiPeopls/D03");
    // Back drops both changes, the avatar and the switch.
    click({"Use saved", "Back"});
    EXPECT_EQ(QdGlbOptions::AvatarPrefabName, "QdiPeopls/D02");
    EXPECT_TRUE(QdGlbOptions::isUseSaveAvatar);

    click({"Avatar"});
    choose("QdiPeopls/D03");
    click({"Use saved", "Btn_Ok"});
    EXPECT_EQ(Settings::getString("AvatarPrefabName"), "QdiPeopls/D03");
    // The default of -1 tells a stored 0 from a value that was not stored at all.
    EXPECT_EQ(Settings::getInt("isUseSaveAvatar", -1), 0);
}

TEST_F(Loadout, AnAvatarThatDoesNotLoadIsNotStored) {
    start("QdAvatarSelect");
    // Selects by hand a prefab that cannot be loaded. Ok must then leave the stored avatar alone.
    QdAvatarSelectUI::me1->curPrefabName = "QdiPeopls/Nobody";
    QdAvatarSelectUI::me1->onSelectPrefab(QdAvatarSelectUI::me1->curPrefabName);
    click({"Btn_Ok"});
    EXPECT_EQ(Settings::getString("AvatarPrefabName"), "QdiPeopls/D02");
}

TEST_F(Loadout, WeaponsGoIntoSlotsAndOutAgain) {
    start("QdWeaponsSelect");
    EXPECT_TRUE(driver->canClick("Btn_Clear")) << "a first visit starts with the pistol selected";
    choose("QdiWeapons/SVD");
    // Buttons count slots from 1 and settings from 0. Ok puts the rifle into slot 1 of the
    // settings; "Btn_Slot1" then selects slot 0, which holds the pistol, and Clear empties it.
    click({"Btn_Ok", "Btn_Slot1", "Btn_Clear"});
    EXPECT_TRUE(driver->sees("Slot is empty"));

    driver->key(Key::Escape);
    EXPECT_EQ(Settings::getInt("DefaultSlot_QdPCSlotList_0_GObjList_Count", -1), 0);
    EXPECT_EQ(Settings::getString("DefaultSlot_QdPCSlotList_1_GObjList_0_PrefabName"), "QdiWeapons/SVD");
}

TEST_F(Loadout, AStoredSelectionOutsideTheSlotsDoesNoHarm) {
    // Far outside the slots, so using it as an index unchecked would read past their end.
    Settings::setInt("DefaultSlot_SelectSlot", 99);
    start("QdWeaponsSelect");
    EXPECT_LT(QdWeaponsSelectUI::me1->curSlots.SelectSlot, QdGlbOptions::numSlots);
    click({"Btn_Slot8", "Back"});
    EXPECT_EQ(Settings::getInt("DefaultSlot_SelectSlot"), 7);
}

}  // namespace
}  // namespace taltrove
