#include "character/PlayFixture.h"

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
            driver->look({0, angleDifference(camera().euler().x, pitch) * pixelsPerDegree});
            driver->key(Key::D, 0.4f);
            EXPECT_NEAR(angleDifference(camera().euler().x, pitch), 0, 0.2f);
            EXPECT_LT(angleBetween(camera().forward(), gun.BulletStart->forward()), 0.1f);
            for (const std::string side : {"Left", "Right"}) {
                const Transform& body = actions().transform();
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
    EXPECT_NEAR(distance(camera().position(), view().thirdTypeCameraPivot->position()), view().CameraMinDist, 0.01f);
    EXPECT_LT(camera().position().z, origin.z);

    block({-3, 0, -1.5f}, {3, 3, -1.2f});
    driver->wait(0.1f);
    EXPECT_GT(camera().position().z - origin.z, -1.2f);
}

TEST_F(Views, TheOutsideCamerasStayOnTheCharactersSideOfAWallAndComeBackBehindIt) {
    play();
    driver->key(Key::T);
    const Transform& pivot = *view().thirdTypeCameraPivot;
    const float wanted = distance(camera().position(), pivot.position());
    SceneObject& wall = block({-3, 0, -1.3f}, {3, 3, -1});
    const QueryFilter others{.ignoring = &actions().object()};
    const Camera& eye = *QdMenuManager::MainFPCCam;
    const float room = eye.nearPlaneReach(eye.aspect());
    ASSERT_GT(room, eye.nearPlane);
    for (int frame = 0; frame < 30; ++frame) {
        SCOPED_TRACE(frame);
        driver->frame();
        EXPECT_GT(camera().position().z - origin.z, -1 + room - 0.001f) << "the near plane's corners stay clear";
        EXPECT_FALSE(Physics::castLine(pivot.position(), camera().position(), others));
    }
    wall.destroy();
    driver->wait(0.2f);
    EXPECT_NEAR(distance(camera().position(), pivot.position()), wanted, 0.01f);
}

TEST_F(Views, UsingACharacterHandsOverEverythingAndStopsTheFormerOne) {
    play();
    const QdItemDevGun& gun = arm("Ak-47");
    const vok_zel_CharecterDo& former = actions();
    const SceneObject& other = place("G02", {0.1f, 0, 2.5f});
    driver->wait(0.2f);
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

    QdMenuManager::me1->ShowPanel(QdMenuManager::ShowMainPanelType::None, false);
    driver->wait(0.5f);
    EXPECT_GT(position().z, stopped.z + 1);
}

}  // namespace
}  // namespace taltrove
