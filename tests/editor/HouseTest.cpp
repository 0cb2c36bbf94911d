/*
 * Builds a hut as a player would, piece by piece, and checks that each piece settles where it
 * belongs although the aim is only roughly right. Positions are relative to `middle`, the top of
 * the floor, which the test sets from the first panel. The order is part of the test: the builder
 * walks in through the doorway before the door is hung, flies to lay the ceiling and roof, and
 * must open the door to get in again. At the end the hut has to survive saving and reopening.
 */
#include "editor/QdBox.h"
#include "editor/Workshop.h"
#include "support/EngineTest.h"

namespace taltrove {
namespace {

using Type = Qd_CategoryType;

/// Builds a hut of 2 by 2 metres. Places are given from the middle of its floor's top.
class House : public Workshop {
protected:
    void standAt(float x, float z) { driver->walkTo(middle + Vec3{x, 0, z}, 0.15f); }

    /// Takes an item while facing `place`, so that it is held square, and sets it there.
    QdItem& put(Type category, std::string_view collection, std::string_view key, Vec3 place, int quarterTurns = 0) {
        aimAt(middle + place);
        pickObject(category, collection);
        if (!key.empty()) chooseVariant(key);
        // One press turns by 22.5 degrees, so four make a quarter turn.
        for (int step = 0; step < 4 * quarterTurns; ++step) driver->key(Key::Period);
        QdItem& item = placeAt(middle + place);
        leaveEditor();
        return item;
    }

    // Compares the middle of the item's box, not its position, which may lie elsewhere in the
    // item.
    void expectAt(QdItem& item, Vec3 centre) const {
        EXPECT_TRUE(isNear(QdBox{item.object()}.boxCenter - middle, centre, 0.025f)) << item.name();
    }

    Vec3 middle{0};
};

TEST_F(House, IsBuiltOfWallsDoorWindowRoofAndLampAndCanBeLivedIn) {
    startBuilding();
    middle = ground(0, 3);
    // The right side still uses the old `middle`, the spot on the ground. The panel's position is
    // at its underside and it is 0.1 m thick, so the new one is its top.
    middle = put(Type::Material, "Qd_FloorPanelCol", "", Vec3{0}).transform().position() + axis::up * 0.1f;

    const auto wall = [&](std::string_view key, Vec3 corner, int quarterTurns) -> QdItem& {
        return put(Type::Material, "Qd_WallPanelCol", key, corner, quarterTurns);
    };
    // The aim is near a corner of the floor, at 0.7, yet the wall must line up with the edge at 1:
    // being 0.1 m thick, its centre lies at 0.95.
    expectAt(wall("WoodWall", {0.7f, 0, 0.7f}, 0), {0, 1.5f, 0.95f});
    expectAt(wall("WoodWall", {-0.7f, 0, -0.7f}, 1), {-0.95f, 1.5f, 0});
    expectAt(wall("WoodWallWindow", {0.7f, 0, -0.7f}, 1), {0.95f, 1.5f, 0});
    expectAt(wall("WoodWallDoor", {-0.7f, 0, -0.7f}, 0), {0, 1.5f, -0.95f});

    // Goes round to the front and then in, which succeeds only if the opening of the door wall can
    // be walked through.
    standAt(0, -2.5f);
    standAt(0, 0);
    expectAt(put(Type::Material, "QdiWindow02", "", {0.94f, 1, 0.2f}, 1), {0.97f, 1.5f, 0});
    standAt(0, -3);
    QdItem& door = put(Type::Material, "QdiDoorCol", "", {0.2f, 0, -0.97f});
    expectAt(door, {0, 1.125f, -0.93f});

    // The ceiling and roof are out of reach from the ground, so the builder flies for them and
    // then drops back.
    driver->key(Key::V);
    driver->key(Key::Q, 0.4f);
    expectAt(put(Type::Material, "Qd_FloorPanelCol", "", {-0.8f, 3, -0.97f}), {0, 3.05f, 0});
    // Aimed at x = ±0.8, the two halves must settle at ±0.8 × 0.625 = ±0.5, side by side.
    for (const float x : {-0.8f, 0.8f})
        expectAt(put(Type::Material, "QdiRoofCol", "", {x, 3.1f, -0.8f}), {x * 0.625f, 3.35f, -0.5f});
    driver->key(Key::V);
    driver->wait(2);

    // The door now fills the opening and has to be opened before the next walk inside.
    aimAt(door.transform().position());
    standAt(0, -2.3f);
    driver->key(Key::E);
    driver->wait(2);
    standAt(0, 0);
    QdItem& lamp = put(Type::Object, "QdiLightSys01", "QdiLamp02Roof_sphere", {0.5f, 3, 0.5f});
    EXPECT_NEAR(lamp.getBounds()->max.y - middle.y, 3, 0.01f) << "it hangs from the ceiling";

    const auto built = describe(placed());
    saveAs("Hut");
    reopen();
    EXPECT_THAT(describe(placed()), testing::UnorderedElementsAreArray(built));
}

}  // namespace
}  // namespace taltrove
