/*
 * Plays short games and checks what the player sees and steers: aim and grip, the round of views,
 * the outside cameras near walls, changing characters, saved games and dialogs. Most tests start
 * with the fixture's `play`, send keys and mouse movements through `driver`, let game time pass
 * and then read the camera, the body or the gun. The waits matter, since movements and views need
 * frames to take effect. `Wall` and `nearPlaneCorners` supply the geometry for the camera test.
 */
#include "character/PlayFixture.h"

#include <array>
#include <tuple>

#include "engine/physics/Physics.h"

namespace taltrove {
namespace {

using Views = PlayFixture;

TEST_F(Views, TheMuzzleFollowsTheCameraAndARifleLiesInBothHands) {
    play();
    const QdItemDevGun& gun = arm("Ak-47");
    for (const bool isCrouched : {false, true}) {
        if (isCrouched) driver->down(Key::LeftCtrl);
        for (const float pitch : {-60.f, -20.f, 0.f, 35.f, 60.f}) {
            SCOPED_TRACE(testing::Message() << pitch << (isCrouched ? " crouched" : ""));
            constexpr float pixelsPerDegree = 6;
            // The mouse moves by the angle still missing, not by a fixed amount: from -60 to -20
            // degrees that is 40 degrees, or 240 pixels. The crouched round starts at the 60
            // degrees where the standing one ended, so its first move is 720 pixels.
            driver->look({0, angleDifference(camera().euler().x, pitch) * pixelsPerDegree});
            driver->key(Key::D, 0.4f);
            EXPECT_NEAR(angleDifference(camera().euler().x, pitch), 0, 0.2f);
            EXPECT_LT(angleBetween(camera().forward(), gun.BulletStart->forward()), 0.1f);
            for (const std::string side : {"Left", "Right"}) {
                const Transform& body = actions().transform();
                // The body's hand and the wrist of the gripping fist are separate transforms, and
                // a gap of over a centimetre between them would show as a torn arm.
                EXPECT_TRUE(isNear(body.findBelow(side + "Hand")->position(),
                                   body.findBelow(side + "Fist")->find("Wrist")->position(), 0.01f));
            }
        }
    }
}

TEST_F(Views, CycleAndOnlyTheFirstOneZooms) {
    play();
    arm("SVD");
    const float wide = QdMenuManager::MainFPCCam->fieldOfView;
    driver->key(Key::MouseRight);
    EXPECT_LT(QdMenuManager::MainFPCCam->fieldOfView, wide);

    // Three presses of F5 make the full round: cinema, third, and the first view again after the
    // loop. The first view was left zoomed in, so exact equality with `wide` also shows that no
    // zoom is carried over into the outside views.
    for (const auto next : {vok_zel_CharType::cinema, vok_zel_CharType::third}) {
        driver->wait(0.4f);
        driver->key(Key::F5);
        driver->key(Key::MouseRight);
        EXPECT_EQ(view().CharecterType, next);
        EXPECT_EQ(QdMenuManager::MainFPCCam->fieldOfView, wide);
    }
    driver->wait(0.4f);
    driver->key(Key::F5);
    EXPECT_TRUE(view().isInFirstView());
}

TEST_F(Views, TheThirdCameraStopsBeforeItsPivotAndIsPulledInByAWall) {
    play();
    driver->key(Key::T);
    QdGlbOptions::CameraStepMove = 3.5f;
    driver->key(Key::Period);
    // However large the step towards the character, the camera has to halt at `CameraMinDist` and
    // not pass through the pivot. The character faces +z, so a camera still behind it has the
    // smaller z.
    EXPECT_NEAR(distance(camera().position(), view().thirdTypeCameraPivot->position()), view().CameraMinDist, 0.01f);
    EXPECT_LT(camera().position().z, origin.z);

    // The wall fills z from -1.5 to -1.2 behind the character, so a camera beyond -1.2 is on the
    // character's side of its face.
    block({-3, 0, -1.5f}, {3, 3, -1.2f});
    driver->wait(0.1f);
    EXPECT_GT(camera().position().z - origin.z, -1.2f);
}

/// The corners of the near plane in the world, where the camera's own matrices put them.
std::array<Vec3, 4> nearPlaneCorners(const Camera& eye) {
    const Mat4 toWorld = inverse(eye.projectionMatrix() * eye.viewMatrix());
    std::array<Vec3, 4> corners;
    for (int i = 0; i < 4; ++i) {
        // Clip space has the near plane at z = -1. The lowest bit of `i` picks left or right and
        // the next one bottom or top, so i = 2 is {-1, 1}, the upper left. Dividing by w
        // afterwards undoes the perspective.
        const Vec4 corner = toWorld * Vec4(i % 2 == 0 ? -1 : 1, i < 2 ? -1 : 1, -1, 1);
        corners[i] = Vec3(corner) / corner.w;
    }
    return corners;
}

/// A wall from the floor at `inside` to six metres up. Its face runs from `from` through `through` and half as far
/// again beyond, and looks towards `inside`.
struct Wall {
    // `from` and `through` must differ in x or z, since their heights are dropped and the
    // direction between them is normalized. With 4 metres between them the wall is 6 metres long
    // and its middle lies 3 metres from `from`. Going back half the thickness against the normal
    // puts the face, not the middle of the wall, on the given line.
    Wall(Vec3 from, Vec3 through, Vec3 inside) : point(from.x, 0, from.z) {
        const Vec3 along{through.x - from.x, 0, through.z - from.z};
        normal = normalized(cross(axis::up, along));
        // The cross product may point to either side, depending on the order of the two points.
        // Turning it towards `inside` makes a positive `clearance` mean the character's side in
        // both cases.
        if (dot(normal, inside - from) < 0) normal = -normal;
        constexpr float thickness = 0.3f, height = 6;
        const Vec3 middle = from + along * 0.75f - normal * (thickness / 2);
        object = &SceneObject::create("Wall", {middle.x, inside.y + height / 2, middle.z});
        // The local z axis is turned along the wall, which is why the box has its thickness in x
        // and its length in z.
        object->transform().setRotation(facing(along));
        object->add<BoxCollider>().setSize({thickness, height, 1.5f * length(along)});
    }

    /// How far a point lies in front of the face.
    float clearance(Vec3 at) const { return dot(normal, Vec3{at.x, 0, at.z} - point); }

    // Nothing removes the object along with the `Wall`, so whoever builds one destroys it before
    // the next.
    SceneObject* object = nullptr;
    Vec3 point, normal;
};

TEST_F(Views, TheOutsideCamerasStayOnTheCharactersSideOfAWallAndComeBackBehindIt) {
    play();
    // The lines checked below start near the character, whose own collider must not pass for a
    // wall.
    const QueryFilter others{.ignoring = &actions().object()};
    const float body = actions().get<CapsuleCollider>()->radius();
    for (const Key viewKey : {Key::T, Key::C}) {
        driver->key(viewKey);
        driver->wait(0.5f);
        const Transform& pivot = *view().currentCameraPivot;
        // Where the camera stands with nothing in its way, so this has to be read before the first
        // wall is built. It is also the place to which the camera must return once each wall is
        // gone.
        const Vec3 wanted = camera().position(), centre = actions().transform().position();
        const Vec3 back = wanted - pivot.position(), beside = normalized(cross(axis::up, back));
        // A share of 0 is the pivot and 1 is the camera's free place, so 0.9 puts a wall just
        // short of the camera.
        const auto onTheWay = [&](float share) { return pivot.position() + back * share; };
        // A wall square to the camera's way back, and walls that slant in from beside the character, which stands
        // against them, and cross that way so near the camera that the near plane runs along them.
        const std::tuple<const char*, Vec3, Vec3> walls[] = {
            {"square", onTheWay(0.2f) - beside * 3.f, onTheWay(0.2f) + beside * 3.f},
            {"slanting", centre + beside * (body + 0.02f), onTheWay(0.6f)},
            {"slanting to nearer the camera", centre + beside * (body + 0.02f), onTheWay(0.9f)},
        };
        for (const auto& [name, from, through] : walls) {
            SCOPED_TRACE(testing::Message() << (viewKey == Key::T ? "third" : "cinema") << " view, " << name);
            const Wall wall(from, through, centre);
            // Each frame is checked from the moment the wall appears, because a camera that glides
            // into place could pass through the wall on the way and still end up right.
            for (int frame = 0; frame < 30; ++frame) {
                driver->frame();
                ASSERT_FALSE(Physics::castLine(pivot.position(), camera().position(), others)) << frame;
                for (const Vec3 corner : nearPlaneCorners(*QdMenuManager::MainFPCCam)) {
                    ASSERT_GT(wall.clearance(corner), 0) << "the wall cuts the near plane in frame " << frame;
                    ASSERT_FALSE(Physics::castLine(camera().position(), corner, others)) << frame;
                }
            }
            wall.object->destroy();
            driver->wait(0.3f);
            EXPECT_LT(distance(camera().position(), wanted), 0.01f);
        }
    }
}

TEST_F(Views, UsingACharacterHandsOverEverythingAndStopsTheFormerOne) {
    play();
    const QdItemDevGun& gun = arm("Ak-47");
    // Taken before the change, as `actions()` means the other character afterwards.
    const vok_zel_CharecterDo& former = actions();
    const SceneObject& other = place("G02", {0.1f, 0, 2.5f});
    driver->wait(0.2f);
    // Both keys stay down while E is used, so the former character is walking and firing at the
    // moment it is left.
    driver->down(Key::W);
    driver->down(Key::MouseLeft);
    driver->key(Key::E);
    ASSERT_EQ(&actions().object(), &other);
    EXPECT_TRUE(camera().isWithin(other.transform()));
    EXPECT_TRUE(actions().Slots->isActive);
    EXPECT_FALSE(former.Slots->isActive);

    driver->wait(0.3f);
    const Vec3 stopped = former.transform().position();
    const int rounds = gun.countRounds();
    driver->wait(1);
    EXPECT_TRUE(isNear(former.transform().position(), stopped, 0.002f));
    EXPECT_EQ(gun.countRounds(), rounds);
    // The other character stood at 2.5 metres, so to be past 6 it must have taken over the walk
    // from the key that is still held.
    EXPECT_GT(position().z, 6);
}

TEST_F(Views, ASavedGameContinuesWhereItWasAndANewOneHasTheChosenAvatar) {
    const auto click = [&](std::initializer_list<const char*> controls) {
        for (const char* control : controls) driver->click(control);
    };
    const auto leave = [&] { click({"Show main menu", "Exit Lacation", "Save"}); };
    options.isVerbose = false;
    start();
    click({"Lacation editor", "New", "Ok", "Show main menu", "Exit Lacation", "FieldSaveName"});
    driver->type("Yard");
    click({"Save", "Back", "Game - lacations", "My", "Yard", "New"});
    driver->wait(1.5f);
    driver->key(Key::W, 1);
    driver->wait(0.5f);
    // Read after a pause, when the walk has ended, so that what is saved is a place at rest. This
    // game does not begin at `origin`, but both positions have it subtracted and the difference is
    // unaffected.
    const Vec3 reached = position();
    leave();

    click({"Row(Clone)"});
    driver->wait(0.5f);
    EXPECT_TRUE(isNear(position(), reached, 0.02f));
    EXPECT_TRUE(view().isInFirstView());
    EXPECT_TRUE(actions().Slots->getSelectDevice());
    leave();

    click({"Avatar", "Alice", "Use saved", "Btn_Ok", "New"});
    EXPECT_TRUE(actions().name().starts_with("C01"));
}

TEST_F(Views, NothingMovesOrFiresBehindADialog) {
    play();
    const QdItemDevGun& gun = arm("Ak-47");
    driver->down(Key::W);
    driver->down(Key::MouseLeft);
    driver->wait(0.3f);
    QdMenuManager::me1->ShowPanel(QdMenuManager::ShowMainPanelType::OptionControl, false);
    driver->wait(0.3f);
    const Vec3 stopped = position();
    const int rounds = gun.countRounds();
    driver->wait(1);
    EXPECT_TRUE(isNear(position(), stopped, 0.002f));
    EXPECT_EQ(gun.countRounds(), rounds);

    // The keys were never let go, so closing the dialog must set the player walking again. This
    // also shows that the standstill before came from the dialog and not from a player who could
    // not walk.
    QdMenuManager::me1->ShowPanel(QdMenuManager::ShowMainPanelType::None, false);
    driver->wait(0.5f);
    EXPECT_GT(position().z, stopped.z + 1);
}

}  // namespace
}  // namespace taltrove
