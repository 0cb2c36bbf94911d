/*
 * Places everything the catalogue offers, and then every built-in template, and checks that it
 * stands on the ground. The items share one generated plain, where each gets a plot of its own,
 * and the whole is saved, reopened and compared without regard to order. The templates are instead
 * placed one after another on the same spot and destroyed in between.
 */
#include "content/builtin/Recipes.h"
#include "content/objects/Catalogue.h"
#include "core/QdLocale.h"
#include "editor/Workshop.h"
#include "engine/host/Log.h"
#include "engine/host/Settings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "location/QdFiles.h"

namespace taltrove {
namespace {

using content::Catalogue;

class EveryItem : public Workshop {
protected:
    /// Places what is held on a plot of its own, and checks how it stands there.
    void placeOnNextPlot() {
        constexpr int plotsInRow = 16;
        constexpr float plotSize = 12;
        // Plots fill rows of 16 by integer division: plot 17 is column 17 % 16 = 1 of row 17 / 16
        // = 1, so it lies at (12, 12).
        const Vec2 plot = Vec2{plotCount % plotsInRow, plotCount / plotsInRow} * plotSize;
        ++plotCount;
        // The builder stands 5 m before the plot. It is raised because its position is that of its
        // body, not of its feet.
        builder().setPosition(ground(plot.x, plot.y - 5) + axis::up);

        const QdItem& held = *QdEditorGUI::heldItem();
        SCOPED_TRACE(held.PrefabName);
        driver->wait(0.1f);
        // The builder has just been moved, and what is held must have come along to its place in
        // the hand.
        EXPECT_LT(distance(held.transform().localPosition(), QdEditorGUI::frontSetObjVector), 0.01f) << "left the hand";

        const Vec3 spot = ground(plot.x, plot.y);
        const QdItem& item = placeAt(spot);
        Bounds seen;
        for (const Renderer* renderer : item.object().getAllBelow<Renderer>()) seen.include(renderer->bounds());
        EXPECT_LT(seen.min.y - spot.y, 0.03f) << "floats";
        // Sinking is allowed in proportion to the height, since roots or feet may go into the
        // ground: an item 2 m tall may sink by 0.03 + 0.2 = 0.23 m. Floating is held to 3 cm
        // whatever the size.
        EXPECT_LT(spot.y - seen.min.y, 0.03f + 0.1f * seen.size().y) << "is sunk";
    }

    int plotCount = 0;
};

TEST_F(EveryItem, RestsOnTheGroundAndIsKeptByTheFile) {
    start();
    // A stock of each entry, since some can be placed only while one owns them.
    for (const auto& entry : Catalogue::entries()) Settings::setInt(entry.name + "~NumItem", 99);
    Scenes::load("Terrain_m3");  // a generated plain
    driver->wait(2);
    // The scene was loaded directly, not by startBuilding, so the origin that places are counted
    // from is set by hand.
    origin = builder().position();

    for (const auto& entry : Catalogue::entries()) {
        pickObject(entry.category, entry.name);
        ASSERT_TRUE(QdEditorGUI::heldItem()) << entry.name;
        // An entry without variants is placed once as it is; the loop below then has nothing to
        // do.
        if (entry.variants.empty()) placeOnNextPlot();
        for (const std::string& key : entry.variants) {
            chooseVariant(key);
            placeOnNextPlot();
        }
    }
    // Would show an item that was picked but never set down, or one that was set down twice.
    ASSERT_EQ(placed().size(), Catalogue::objectKeys().size());

    const auto built = describe(placed());
    saveAs("Everything");
    reopen();
    EXPECT_THAT(describe(placed()), testing::UnorderedElementsAreArray(built));
}

TEST_F(EveryItem, BuiltInTemplatesArePlacedWholeAndStandOnTheGround) {
    Settings::setInt("isAutoRepeatSetTemplate", 0);
    startBuilding("Terrain_m3");
    for (const auto& file : QdFiles::getFileList(QdFilesType::Template)) {
        SCOPED_TRACE(file->name);
        pick("Templates\nDeveloper", QdLocale::getFilesLocaleName(file->FileName));
        ASSERT_TRUE(QdEditorGUI::heldItem());
        const Vec3 spot = ground(0, 20);
        clickOn(spot);

        const std::vector<QdItem*> parts = placed();
        EXPECT_EQ(parts.size(), builtin::blueprintOf(*file)->pieces.size());
        Bounds seen;
        for (const QdItem* part : parts) seen.include(part->object().getBelow<Renderer>()->bounds());
        EXPECT_NEAR(seen.min.y, spot.y, 0.02f);
        // The distance is 0 when the spot lies within the bounds, so this finds a template that
        // was set down beside the aim.
        EXPECT_LT(distance(seen.closestPoint(spot), spot), 1);
        // Clears the spot, so that the next round counts and measures its own parts alone.
        for (const QdItem* part : parts) part->object().destroy();
    }
    EXPECT_EQ(Log::warningCount(), 0);
}

}  // namespace
}  // namespace taltrove
