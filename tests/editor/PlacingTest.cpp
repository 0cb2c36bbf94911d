/*
 * Tests how a held item is adjusted, aimed, set down, taken up again and stored, by mouse and
 * keys, by touch and by gamepad. QdEditorGUI::GobjForSet is what is held, or nothing, and placed()
 * gives what stands in the location. The geometry is checked on the faces and corners of a QdBox:
 * near() picks a point to aim at on a face, and gapTo() and sharesCorner() tell how the new block
 * sits there. Many tests end by saving and reopening, which must bring back the same items.
 */
#include <set>

#include "core/QdLocale.h"
#include "editor/QdBox.h"
#include "editor/Workshop.h"
#include "engine/host/Screen.h"
#include "engine/host/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "location/QdItemChield.h"
#include "play/QdMenuManager.h"
#include "support/EngineTest.h"

namespace taltrove {
namespace {

using Placing = Workshop;
using Type = Qd_CategoryType;

// One millimetre, the most by which blocks that touch may be apart or overlap.
constexpr float hairline = 0.001f;

/// How far the block stands off the plane of a face; negative when it cuts into it.
float gapTo(const Quad& face, QdItem& block) {
    // Starts at the largest float so that the first corner replaces it. The smallest signed
    // distance wins: corners at 0.5 and -0.02 give -0.02, so a result near 0 means that the block
    // touches and does not cut in. The plane has no edges here, so a block beside the face can
    // also give 0.
    float gap = std::numeric_limits<float>::max();
    for (const Vec3 corner : QdBox{block.object()}.VertBoxR)
        gap = std::min(gap, dot(corner - face[0], -QdBox::inwardNormal(face)));
    return gap;
}

/// A point on the face, nearer to one of its corners than to the others.
Vec3 near(const Quad& face, int corner) {
    // The opposite corner is two further on, wrapping round: for corner 3 it is (3 + 2) % 4 = 1.
    // The point lies 0.35 of the way along that diagonal.
    return blend(face[corner], face[(corner + 2) % 4], 0.35f);
}

/// Whether the line from the eye through the aim mark passes through what is held, or within a hand's breadth of it.
bool hidesTheAim(const SceneObject& held) {
    const Ray aim = QdMenuManager::MainFPCCam->screenPointToRay(Vec2(QdMenuManager::me1->GetAimPosition()));
    constexpr float margin = 0.05f;  // metres
    for (const MeshRenderer* part : held.getAllBelow<MeshRenderer>()) {
        const Transform& pose = part->transform();
        // Both the eye and a point ahead on the ray are brought into the part's own space, so that
        // its turn and scale are taken into account.
        const Vec3 from = pose.pointToLocal(aim.origin), ahead = pose.pointToLocal(aim.at(1)) - from;
        // The bounds are in local units, so the margin is divided by the scale: at 2.5 times the
        // size, 0.05 m are 0.02 units. The x scale stands for all three axes.
        const Bounds shape = part->mesh()->bounds().grown(margin / pose.worldScale().x);
        if (shape.hitBy({from, normalized(ahead)})) return true;
    }
    return false;
}

bool sharesCorner(QdItem& block, Vec3 point) {
    return std::ranges::any_of(QdBox{block.object()}.VertBoxR, [&](Vec3 c) { return distance(c, point) < hairline; });
}

TEST_F(Placing, AnItemIsAdjustedPlacedAndKeptByTheFile) {
    startBuilding();
    pickBlock();
    chooseVariant("QdiBlock50x50x25");
    driver->clickAt(nextArrow(1));
    // One turn and one enlargement come from buttons and one of each from keys. Both ways must add
    // up: 2 × 22.5 = 45 degrees, and 1 + 2 × 0.25 = 1.5 times the size.
    driver->click("Turn right");
    driver->click("Increase size");
    driver->key(Key::Period);
    driver->key(Key::PageUp);
    EXPECT_TRUE(placed().empty()) << "a click on a control placed something";

    const QdItem& block = placeAt(ground(0, 4));
    EXPECT_EQ(block.selectMaterial, 1);
    EXPECT_NEAR(block.transform().euler().y, 45, 0.1f);
    EXPECT_TRUE(isNear(block.transform().localScale(), Vec3{1.5f}));
    // The block is 0.5 m high, so at 1.5 times its size its middle is 0.75 / 2 = 0.375 m above the
    // ground.
    EXPECT_TRUE(isNear(block.transform().position(), ground(0, 4) + axis::up * 0.375f, 0.01f));

    const auto built = describe(placed());
    saveAs("Yard");
    reopen();
    EXPECT_EQ(describe(placed()), built);
}

TEST_F(Placing, ABlockTakenAfterTheStripOpenedTheEditorIsPlacedByTheNextClick) {
    startBuilding();
    driver->freePointer();
    driver->click(QdLocale::getGUIButtonString(IDsGUIButton::MainMenuColaps));
    driver->click(QdLocale::getGUIButtonString(IDsGUIButton::MainMenuEditor));
    pickBlock();
    EXPECT_TRUE(Input::isPointerCaptured())
        << "the pointer was freed for the strip, but the block is held in the world";
    // At 0.2 degrees a count this looks 30 degrees further down, which brings the aim to the
    // ground.
    driver->look({0, 150});
    driver->key(Key::MouseLeft);
    EXPECT_EQ(placed().size(), 1);
}

TEST_F(Placing, TheSameCanBeDoneByTouch) {
    Settings::setInt("isUseMobileJoystick", 1);
    startBuilding();
    const auto tapEach = [&](std::initializer_list<const char*> controls) {
        for (const char* control : controls) {
            driver->wait(0.3f);
            driver->tap(control);
        }
    };
    tapEach({"Show main menu", "Switch to editor mode", "Block", "Turn left", "Increase size"});
    // Arrow 2 leads to another shape of block and arrow 1 to another material; both are checked
    // once it is placed.
    driver->tap(nextArrow(2));
    driver->tap(nextArrow(1));
    const Vec2 lookStick = driver->pointOf("MobileJoystickRotate");
    // Pulling the stick down lowers the view until the aim meets the ground.
    driver->drag(lookStick, lookStick + Vec2{0, 60}, 0.6f);
    EXPECT_TRUE(placed().empty());

    driver->tap("MobileFire1");
    ASSERT_EQ(placed().size(), 1u);
    const QdItem& block = *placed()[0];
    EXPECT_EQ(block.getPrefabName(), "QdiBlock02_50x100x25");
    EXPECT_EQ(block.selectMaterial, 1);

    const auto built = describe(placed());
    // Drops the block still held, leaves the editor, opens the save form and confirms it.
    tapEach({"MobileCancel", "Exit the editor", "Save", "Save"});
    reopen();
    EXPECT_EQ(describe(placed()), built);

    tapEach({"Switch to editor mode", "Move or delete"});
    driver->tap("MobileGraviTake");
    const Vec3 onScreen = QdMenuManager::MainFPCCam->worldToScreenPoint(placed()[0]->transform().position());
    // The camera counts y from the bottom of the screen and a tap from the top, hence the flip.
    driver->tap(Screen::flipped(Vec2{onScreen}));
    EXPECT_TRUE(placed().empty()) << "a tap in delete mode removes the block";
}

TEST_F(Placing, TheSameCanBeDoneByGamepad) {
    startBuilding();
    // Moves the gamepad's cursor onto a control with the left stick and presses it. The goal is
    // flipped so that it counts y like Input::mousePosition. An ASSERT in here leaves just the
    // lambda, and the test goes on.
    const auto press = [&](std::string_view control) {
        const Vec2 goal = Screen::flipped(driver->pointOf(control));
        ASSERT_TRUE(driver->waitUntil([&] {
            // Within 8 pixels the tilt becomes zero, as the cursor might otherwise swing to and
            // fro across the goal. That zero is still posted before the wait ends, so the stick is
            // released.
            const Vec2 way = goal - Input::mousePosition(), tilt = length(way) > 8 ? normalized(way) * 0.7f : Vec2{0};
            InputQueue::post(event::PadMove{PadAxis::LeftX, tilt.x});
            InputQueue::post(event::PadMove{PadAxis::LeftY, tilt.y});
            return tilt == Vec2{0};
        }));
        driver->key(Key::PadSouth);
        driver->wait(0.5f);
    };
    driver->key(Key::PadUp);
    driver->wait(0.5f);
    press("Block");
    driver->expect("RT");
    // PadStart gives the cursor for the next press, and a second one returns to aiming. The
    // buttons before it turn the block once and enlarge it once.
    for (const Key button : {Key::PadRight, Key::PadUp, Key::PadStart}) driver->key(button);
    press("Increase size");
    driver->key(Key::PadStart);
    driver->tilt(PadAxis::RightY, -1);
    driver->wait(0.1f);
    driver->tilt(PadAxis::RightY, 0);
    EXPECT_TRUE(placed().empty());

    driver->key(Key::PadRightTrigger);
    ASSERT_EQ(placed().size(), 1u);
    EXPECT_NEAR(placed()[0]->transform().euler().y, 22.5f, 0.1f);
    EXPECT_TRUE(isNear(placed()[0]->transform().localScale(), Vec3{1.5f}));

    // The first step back drops the block that is held again after placing, the second leaves the
    // editor.
    for (int stepsBack = 0; stepsBack < 2; ++stepsBack) driver->key(Key::PadEast, 0.5f);
    EXPECT_FALSE(QdGlbOptions::isEditorMode);
    driver->key(Key::PadStart);
    press("Save");
    press("Save");
    reopen();
    EXPECT_EQ(placed().size(), 1u);
}

TEST_F(Placing, WhatIsHeldLeavesTheAimInSightWhereverOneLooksAndWhenEnlarged) {
    startBuilding();
    const auto lookAtPitch = [&](float degrees) {
        driver->capturePointer();
        const float now = QdMenuManager::MainFPCCam->transform().euler().x;
        // The mouse moves by differences, so the turn still needed is converted at 0.2 degrees a
        // count: 30 degrees are 150 counts. The pointer is captured first, because the click on a
        // control frees it.
        driver->look({0, angleDifference(now, degrees) / 0.2f});
        driver->wait(0.05f);
    };
    constexpr float clearUpToScale = 2.5f;
    const struct {
        Type category;
        const char* row;
        const char* variant;
    } pieces[] = {
        {Type::Material, "QdiBrick02Col", "QdiBlock02_100x50x25"},
        {Type::Material, "QdiTileCol", "QdiTile01"},
        {Type::Material, "QdiRoofCol", "QdiRoof01"},
        {Type::Material, "Qd_WallPanelCol", "WoodWallWindow"},
        {Type::Material, "Qd_FloorPanelCol", ""},
        {Type::Material, "QdiDoorCol", ""},
        {Type::Material, "QdiWindow02", ""},
        {Type::Object, "QdiLightSys01", "QdiLamp02Roof_sphere"},
    };
    for (const auto& piece : pieces) {
        pickObject(piece.category, piece.row);
        if (*piece.variant) chooseVariant(piece.variant);
        const SceneObject& held = *QdEditorGUI::GobjForSet;
        // An item that cannot grow to 2.5 times its size is tested up to its own limit.
        const float largest = std::min(QdEditorGUI::heldItem()->MaxScale, clearUpToScale);
        // The turns are 0, 22.5 and 45 degrees. The first round is at the original size; the item
        // is then enlarged, so the later rounds are at the largest.
        for (int turns = 0; turns < 3; ++turns) {
            for (const float pitch : {60, 35, 15, 0, -40}) {  // degrees down
                lookAtPitch(pitch);
                EXPECT_FALSE(hidesTheAim(held)) << held.name << " at scale " << held.transform().localScale().x
                                                << ", turned " << held.transform().euler().y << ", pitch " << pitch;
            }
            driver->key(Key::Period);  // a turn of 22.5 degrees
            const QdItem& item = *QdEditorGUI::heldItem();
            // Works out the size after one more step, by factor or by sum, before clicking. At a
            // limit a click would change nothing, and a loop that waited for the size to be
            // reached would not end.
            const auto enlarged = [&] {
                const float now = held.transform().localScale().x;
                return item.isScalePercent ? now * (1 + item.DeltaScale) : now + item.DeltaScale;
            };
            while (enlarged() <= largest + 0.01f) driver->click("Increase size");
        }
    }
}

TEST_F(Placing, BlocksSeatFlushOnATurnedBlock) {
    startBuilding();
    pickBlock();
    driver->key(Key::Period);
    const QdBox base{placeAt(ground(2, 3)).object()};
    // Turns back, so the next block is held at another angle than the base and has to take over
    // the base's.
    driver->key(Key::Comma);

    // Indices of faces as getPlanVertex numbers them.
    constexpr int top = 1, front = 4, left = 5;
    for (const int face : {top, front}) {
        const Quad side = base.getPlanVertex(face);
        aimAt(near(side, 1));
        EXPECT_TRUE(QdEditorGUI::me1->SelPoligLineObj->isActive());
        // The outline shown before the click, copied now because placing changes it. Each of its
        // points must turn out to be a corner of the block, so the preview does not mislead.
        const std::vector<Vec3> footprint = QdEditorGUI::me1->SelPoligLineObj->get<LineRenderer>()->points;

        QdItem& block = placeAt(near(side, 1));
        EXPECT_NEAR(gapTo(side, block), 0, hairline) << face;
        EXPECT_TRUE(sharesCorner(block, side[1])) << face;
        for (const Vec3 corner : footprint) EXPECT_TRUE(sharesCorner(block, corner)) << face;
    }
    // Walks to the left until the end face can be aimed at.
    driver->key(Key::A, 0.8f);
    driver->wait(0.5f);
    const Quad end = base.getPlanVertex(left);
    EXPECT_NEAR(gapTo(end, placeAt(near(end, 1))), 0, hairline);
}

TEST_F(Placing, BlocksSetDownSideBySideTouchWithoutOverlapping) {
    startBuilding();
    aimAt(ground(0, 4));  // square to the builder
    pickBlock();
    for (int step = 0; step < 3; ++step) driver->key(Key::PageUp);  // to 1.75 times its size, as found in a house
    QdItem& first = placeAt(ground(0, 4));
    const QdBox base{first.object()};
    constexpr int front = 4, right = 3;

    // Clicking again where one aimed meets the block just set there, and seats the next one on its face.
    QdItem& before = placeAt(ground(0, 4) + axis::up * 0.2f);
    EXPECT_NEAR(gapTo(base.getPlanVertex(front), before), 0, hairline);

    driver->walkTo(first.transform().position() + Vec3{2, 0, -3}, 0.2f);  // in front, to see its side
    const Quad side = base.getPlanVertex(right);
    QdItem& beside = placeAt(near(side, 0));
    EXPECT_NEAR(gapTo(side, beside), 0, hairline);
    // Corners 0 and 1 are the lower ones of the side face. Sharing both rules out a block that
    // touches the face but is shifted along it or raised.
    for (const int corner : {0, 1}) EXPECT_TRUE(sharesCorner(beside, side[corner])) << "it stands on the same ground";
    EXPECT_NEAR(beside.transform().euler().y, first.transform().euler().y, 0.1f);
}

TEST_F(Placing, AStandingLampGoesWhereItIsAimedOnAFloor) {
    startBuilding();
    pickObject(Type::Material, "Qd_FloorPanelCol");
    const QdBox floor{placeAt(ground(0, 3)).object()};
    // A block would move to the nearest corner of the face; the lamp must not.
    const Vec3 spot = blend(floor.getPlanVertex(1)[0], floor.getPlanVertex(1)[2], 0.4f);  // away from the corners
    pickObject(Type::Object, "QdiLightSys01");
    chooseVariant("QdiLamp01_cylindr");
    const QdItem& lamp = placeAt(spot);
    EXPECT_TRUE(isNear(lamp.transform().position(), spot, 0.01f)) << "it stands on the spot, not in a corner";
}

TEST_F(Placing, ABlockLiesOnAWedgesSlope) {
    startBuilding();
    pickBlock();
    chooseVariant("QdiTrianglex50x50x25");
    // Face 1 is the top of a block, and on this wedge it is the slope.
    const Quad slope = QdBox{placeAt(ground(-1.5f, 2)).object()}.getPlanVertex(1);
    chooseVariant("QdiBlock50x25x25");

    QdItem& block = placeAt(near(slope, 2));
    EXPECT_NEAR(gapTo(slope, block), 0, hairline);
    EXPECT_TRUE(sharesCorner(block, slope[2]));
}

TEST_F(Placing, AutoRepeatBuildsAWallWithoutGaps) {
    startBuilding();
    aimAt(ground(-5, 3));  // what is held turns with the builder
    pickBlock();
    const Vec3 first = placeAt(ground(-5, 3)).transform().position();
    // The row is extended from its end: 0.5 m from a block's middle is the end face of a block 1 m
    // long, and the next one must seat there.
    for (int column = 0; column < 3; ++column) placeAt(first + Vec3{float(column) + 0.5f, 0.1f, 0.05f});
    // 0.25 m above the middle is the top of a block 0.5 m high, so these four make the second row.
    for (int column = 0; column < 4; ++column) placeAt(first + Vec3{float(column) + 0.2f, 0.25f, 0.05f});

    const std::vector<QdItem*> wall = placed();
    ASSERT_EQ(wall.size(), 8u);
    // Block i is in column i % 4 and row i / 4: block 6 must be 2 m along and 0.5 m up.
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(isNear(wall[i]->transform().position(), first + Vec3{i % 4, 0.5f * float(i / 4), 0}, hairline))
            << i;
}

TEST_F(Placing, OnePressOfCancelTakesOneStepBack) {
    startBuilding();
    for (const Key cancel : {Key::Escape, Key::Delete}) {
        pickBlock();
        // Held for a whole second, so that a cancel acting in every frame would also leave the
        // editor.
        driver->key(cancel, 1);
        EXPECT_FALSE(QdEditorGUI::GobjForSet);
        EXPECT_TRUE(QdGlbOptions::isEditorMode);
    }
    for (const char* dialog : {"Rule", "Teams"}) {
        driver->click(dialog);
        driver->key(Key::Escape, 1);
        // Escape closes the dialog alone; the button to leave is still there.
        EXPECT_TRUE(driver->canClick("Exit the editor")) << dialog;
    }
    driver->key(Key::Escape);
    EXPECT_FALSE(QdGlbOptions::isEditorMode);
    EXPECT_TRUE(placed().empty());
}

TEST_F(Placing, ScalingByKeysStaysWithinBounds) {
    startBuilding();
    pickBlock();
    // At 0.25 a step, six steps from 1 would lead to -0.5 without a lower limit.
    for (int i = 0; i < 6; ++i) driver->key(Key::PageDown);
    EXPECT_GT(QdEditorGUI::GobjForSet->transform().localScale().x, 0.01f);
}

TEST_F(Placing, AHutBecomesATemplateWhoseCopiesKeepTheirOwnParts) {
    inEarlierRun([&] {
        startBuilding("Templ01");
        pickObject(Type::Material, "Qd_WallPanelCol");
        chooseVariant("WoodWall");
        for (const Vec2 spot : {Vec2{0, 9}, Vec2{3, 9}}) placeAt(ground(spot.x, spot.y));
        pickObject(Type::Material, "QdiDoorCol");
        placeAt(ground(1.5f, 9));
        pickObject(Type::Material, "QdiCaruselCub");  // something that carries what is put on it
        const QdItem& carousel = placeAt(ground(1, 3));
        pickObject(Type::Object, "QdiLightSys01");
        // Aims at the part of the carousel that carries things, so the lamp becomes its child.
        placeAt(carousel.object().getBelow<QdItemChield>()->transform().position());
        saveAs("Hut");
    });

    startBuilding();
    pickObject(Type::Material, "QdiCaruselCub");
    // Five carousels that belong to no template. A lamp attached to the first carousel found, and
    // not to that of its own copy, would end up on one of these.
    for (const float right : {-6.f, -4.f, -2.f, 2.f, 4.f}) placeAt(ground(right, -3));
    pick("Templates\nMy", "Hut");
    clickOn(ground(-8, 8));
    clickOn(ground(8, 8));
    // The five carousels and two copies of five parts: two walls, a door, a carousel and a lamp.
    ASSERT_EQ(placed().size(), 15u);

    const auto walls = describe(placed("WoodWall"));
    saveAs("Village");
    reopen();
    EXPECT_EQ(placed().size(), 15u);
    EXPECT_THAT(describe(placed("WoodWall")), testing::UnorderedElementsAreArray(walls));
    std::set<QdItem*> carriers;
    for (QdItem* part : placed()) {
        // The search starts at the parent, so that a part is not taken for its own carrier.
        QdItem* carrier = part->object().parent()->getAbove<QdItem>();
        if (!carrier) continue;
        EXPECT_LT(distance(carrier->transform().position(), part->transform().position()), 2);
        carriers.insert(carrier);
    }
    // Two different carriers, one for each copy; both lamps on one carousel would give 1.
    EXPECT_EQ(carriers.size(), 2u);
}

TEST_F(Placing, TakeModeMovesOneObjectAndDeletesAnother) {
    // With repeating off the hand is empty after a click, so what is held later was really taken
    // up. For the second block, Repeat is clicked instead.
    Settings::setInt("isAutoRepeatSet", 0);
    Settings::setInt("isAutoRepeatSetInGrid", 0);
    startBuilding();
    pickBlock();
    // A Handle can be asked whether its object still exists, which the check after the deletion
    // needs; a plain reference would then dangle.
    const Handle<QdItem> moved = placeAt(ground(-2, 4));
    driver->click("Repeat");
    const Handle<QdItem> deleted = placeAt(ground(2, 4));

    driver->click("Move or delete");
    clickOn(moved->transform().position());
    ASSERT_EQ(QdEditorGUI::heldItem(), moved.get());
    placeAt(ground(0, 6));
    EXPECT_TRUE(isNear(moved->transform().position(), ground(0, 6) + axis::up * 0.25f, 0.01f));
    EXPECT_FALSE(QdEditorGUI::GobjForSet) << "the click that placed it took it again";

    // Switches from taking to deleting, so the next click removes the block it hits.
    driver->click("MobileGraviTake");
    clickOn(deleted->transform().position());
    EXPECT_FALSE(deleted);
    EXPECT_EQ(placed().size(), 1u);
}

}  // namespace
}  // namespace taltrove
