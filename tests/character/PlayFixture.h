/*
 * Builds a small stage for tests that play a game: a flat floor of colliders at `origin`, a player
 * standing on it, and short ways to add things around that player. `block`, `place` and `moveTo`
 * add `origin` to what they are given and `position` takes it off again, so a test can reckon from
 * zero throughout. The accessors reach the player through globals, so `play` has to come before
 * them.
 */
#pragma once

#include "character/vok_zel_CharecterControllerAttribute.h"
#include "character/vok_zel_CharecterDo.h"
#include "character/vok_zel_CharecterType.h"
#include "content/objects/Catalogue.h"
#include "core/QdGlbOptions.h"
#include "drive/Range.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdItemDevGun.h"
#include "play/QdMenuManager.h"
#include "play/QdPCSlots.h"
#include "support/GameTest.h"

namespace taltrove {

/// A game on a level floor high above a location. Places are given from the point on which the player starts, facing
/// +z.
class PlayFixture : public GameTest {
protected:
    static inline const Vec3 origin{50, 300, 50};

    void play(bool byTouch = false) {
        options.isVerbose = false;
        start();
        QdGlbOptions::isUseMobileJoystick = byTouch;
        Range().play(*driver);
        // The floor's top lies at y = 0 as tests count it, and reaches 40 metres from the start
        // each way.
        block({-40, -1, -40}, {40, 0, 40});
        moveTo(Vec3{0});
        driver->wait(1);
    }

    static SceneObject& block(Vec3 corner, Vec3 opposite) {
        // `corner` must be the lesser one on each axis, or the size turns negative. From {-3, 0,
        // 2.1} to {3, 3, 8} the centre is {0, 1.5, 5.05} and the size {6, 3, 5.9}.
        SceneObject& made = SceneObject::create("Block", origin + (corner + opposite) / 2.f);
        made.add<BoxCollider>().setSize(opposite - corner);
        return made;
    }

    static SceneObject& place(std::string_view key, Vec3 at, float yaw = 0) {
        return Templates::load(content::Catalogue::pathOf(key))->copy(origin + at, fromEuler(0, yaw, 0));
    }

    /// Three metres up the front of a house, two metres ahead.
    static void addLadder() {
        block({-3, 0, 2.1f}, {3, 3, 8});
        place("QdStairs01", {0, 0, 2.05f});
    }

    QdItemDevGun& arm(std::string_view key) {
        SceneObject& gun = place(key, Vec3{0});
        gun.setActive(false);
        actions().selectSlot(actions().Slots->Add(gun));
        driver->wait(0.5f);
        return *gun.get<QdItemDevGun>();
    }

    void moveTo(Vec3 at) {
        actions().transform().setPose(origin + at, noRotation);
        driver->wait(0.3f);
    }

    // Looked up afresh on each call, so once another character is taken over these speak of the
    // new one. Keep a reference from before to go on watching the former.
    static vok_zel_CharecterDo& actions() { return *QdGlbOptions::CurPlayer->ChDo; }
    static vok_zel_CharecterType& view() { return *QdGlbOptions::CurPlayer->ChType; }
    static Transform& camera() { return QdMenuManager::MainFPCCam->transform(); }
    static Vec3 position() { return actions().transform().position() - origin; }
    static std::string_view bodyState() { return actions().animator->stateName(); }
};

}  // namespace taltrove
