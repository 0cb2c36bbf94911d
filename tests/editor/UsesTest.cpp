/*
 * Buys and spends limited items through the editor, then checks the stored uses and the money
 * left. The uses live in Settings under a key per item, so a test can set them before the game
 * starts and read them after a restart. The last test asks the purchase rule directly.
 */
#include "editor/QdEditorItem.h"
#include "editor/Workshop.h"
#include "engine/host/Settings.h"

namespace taltrove {
namespace {

using Uses = Workshop;

TEST_F(Uses, APaidItemRunsOutIsBoughtAndIsRememberedAfterARestart) {
    Settings::setInt("QdTargetsDiamondCol~NumItem", 2);
    inEarlierRun([&] {
        startBuilding();
        pick("Target", "Gems");
        placeAt(ground(-1, 3));
        placeAt(ground(1, 3));
        EXPECT_FALSE(QdEditorGUI::GobjForSet) << "auto repeat went on without uses";
        EXPECT_FALSE(driver->canClick("Repeat"));

        pick("Target", "Gems");
        driver->expect("Number of available items: 0");
        EXPECT_FALSE(QdEditorGUI::GobjForSet);

        driver->wait(0.5f);
        driver->click("4@");
        driver->click("IF_ItemAdd");
        // At 4 apiece this costs 3999999996, above the signed 32-bit limit of 2147483647; a price
        // wrapped to a negative number would look affordable.
        driver->type("999999999");
        EXPECT_FALSE(driver->canClick("Ok")) << "a price beyond 32 bits";
        driver->type("2");
        driver->click("BTN_Add1");
        // The typed 2 and one more make 3 uses at 4 each: 200 - 12 = 188. Placing one afterwards
        // leaves the 2 expected after the restart.
        driver->expect("188@");
        driver->click("Ok");

        driver->click("Repeat");
        placeAt(ground(0, 5));
    });

    startBuilding();
    EXPECT_EQ(QdGlbOptions::currencySum, 188);
    EXPECT_EQ(Settings::getInt("QdTargetsDiamondCol~NumItem"), 2);
    openPalette();
    driver->expect("Gems");  // the category is remembered too
}

TEST_F(Uses, ACapLimitsWhatIsBoughtAndPaidFor) {
    startBuilding();
    openPalette();
    driver->click("Target");
    driver->wait(0.5f);
    driver->click("15@");
    driver->click("IF_ItemAdd");
    driver->type("50");
    EXPECT_FALSE(driver->canClick("BTN_Add1"));
    driver->click("Ok");
    // Of the 50 asked for, 6 are bought: with the 4 there at the start they make 10.
    EXPECT_EQ(Settings::getInt("QdTargetTurretCol~NumItem"), 10);
    EXPECT_EQ(QdGlbOptions::currencySum, 200 - 6 * 15);
}

TEST(CatalogueEntry, TheCapDecidesWhenUsesMayBeBought) {
    const struct {
        int cap, uses;
        bool mayBuy;
    } cases[] = {{-1, 0, true}, {-1, 1, false}, {0, 99, true}, {5, 5, true}, {5, 6, false}};
    // A cap of -1 sells only once the uses are gone, 0 still sells at 99, and 5 sells at 5 but not
    // at 6.
    for (const auto& [cap, uses, mayBuy] : cases) {
        QdEditorItem item{.NumItem = uses, .MaxNumCost = cap};
        EXPECT_FALSE(item.isMayBeBuy());
        item.TypeBuy = QdEditorItem::EditorItemType::BuyInternalCurrency;
        EXPECT_EQ(item.isMayBeBuy(), mayBuy) << cap << " " << uses;
    }
}

}  // namespace
}  // namespace taltrove
