/*
 * Plays built-in levels the way a person would, through clicks, keys and aim. `win` follows the
 * walkthrough stored with the open level, then shoots until the game is over or the points
 * suffice, and returns the score, shots and time. The driver does the moving and waiting, and the
 * marksman the shooting. Whatever goes wrong is thrown as a `DriveFailure`, to which
 * `followWalkthrough` adds the number of the step.
 */
#include "drive/Bot.h"

#include <ranges>

#include "content/builtin/Recipes.h"
#include "core/QdGlbOptions.h"
#include "core/QdLocale.h"
#include "drive/Aiming.h"
#include "drive/Driver.h"
#include "engine/physics/Physics.h"
#include "location/QdFiles.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdMenuManager.h"
#include "play/QdPCSlots.h"
#include "play/QdRule.h"
#include "play/QdTimer.h"

namespace taltrove {
namespace {

using namespace aiming;
using Action = builtin::Walkthrough::Action;

Vec3 feet() {
    return player().transform().position();
}

/// Whether a runner has to leave the ground now.
bool isAtTakeOff() {
    const QueryFilter notOneself{.ignoring = &player().object()};
    const Vec3 knee = feet() + axis::up * 0.4f, ahead = player().transform().forward();
    // Either something stands within 1.6 m at knee height, or the ground ends. The second ray
    // starts 0.4 m above the feet and is 0.9 m long, so a drop of more than 0.5 m just ahead
    // counts as an edge.
    return Physics::castRay({knee, ahead}, 1.6f, notOneself) ||
           !Physics::castRay({knee + ahead * 0.3f, axis::down}, 0.9f, notOneself);
}

int filledSlots() {
    return int(std::ranges::count_if(player().m_Slots->QdPCSlotList.QdPCSlotList,
                                     [](const auto& slot) { return !slot.GObjList.empty(); }));
}

bool hasScoredEnough() {
    const QdRule& rule = *QdGlbOptions::CurRule;
    // The points needed mean something only when the rule has such a limit.
    return rule.isLimitScope && player().curScope >= rule.LimitScope;
}

}  // namespace

void Bot::openLevel(int number) {
    const QdFiles::List& levels = QdFiles::getFileList(QdFilesType::LocationsLVL);
    // Levels are numbered from 1, so level 1 is `levels[0]`.
    if (number < 1 || number > std::ssize(levels)) throw DriveFailure{fmt::format("there is no level {}", number)};
    open("Game - levels", *levels[number - 1]);
}

void Bot::openLocation(std::string_view name) {
    const QdFiles::List& locations = QdFiles::getFileList(QdFilesType::Locations);
    const auto found = std::ranges::find(locations, name, &QdFile::name);
    if (found == locations.end()) throw DriveFailure{fmt::format("there is no location \"{}\"", name)};
    open("Game - lacations", **found);
}

// The file comes by value, so it stays valid even if the clicks rebuild the list it came from.
void Bot::open(const char* listButton, QdFile file) {
    driver.click(listButton);
    driver.click(QdLocale::getFilesLocaleName(file.FileName));
    driver.click("New");
    dismissSaveDialog();
}

/// A paid ticket opens it.
void Bot::dismissSaveDialog() {
    if (QdGlbOptions::CurRule->isEntranceTicket && driver.canClick("Cancel")) driver.click("Cancel");
}

void Bot::followWalkthrough(int steps) {
    const auto blueprint =
        QdGlbOptions::baseLocationFile ? builtin::blueprintOf(*QdGlbOptions::baseLocationFile) : nullptr;
    if (!blueprint) throw DriveFailure{"no built-in level is open"};
    int number = 0;
    for (const auto& step : blueprint->walkthrough.steps | std::views::take(steps)) {
        // The game can end in the middle of the walkthrough, and the steps left would then have
        // nothing to act on.
        if (QdGlbOptions::isGameOver) return;
        ++number;
        try {
            take(step);
        } catch (const DriveFailure& failure) {
            throw DriveFailure{fmt::format("step {} of the walkthrough: {}", number, failure.what())};
        }
    }
}

Bot::Record Bot::win() {
    driver.settle();
    dismissSaveDialog();
    driver.capturePointer();
    // The largest int stands for all steps.
    followWalkthrough(std::numeric_limits<int>::max());
    shootToTheEnd();
    // The result is read only after the closing menu offers its button.
    driver.waitUntil([this] { return driver.canClick("Exit"); });
    if (!QdGlbOptions::isGameVictory)
        throw DriveFailure{fmt::format("lost with {} points after {} shots", player().curScope, marksman.shotsFired())};
    return {player().curScope, marksman.shotsFired(), QdTimer::timeCurent};
}

void Bot::stopGame() {
    dismissSaveDialog();
    driver.freePointer();
    // The menu may already be open, and then needs no click to show it.
    if (!driver.canClick("Exit Lacation")) driver.click("Show main menu");
    driver.click("Exit Lacation");
    driver.click("Complete");
}

void Bot::take(const builtin::Walkthrough::Step& step) {
    switch (step.action) {
        case Action::Walk: return driver.walkTo(step.point);
        case Action::Jump: return jump(step.point);
        case Action::Climb: return climb(step.point);
        case Action::Use: return use(step.point);
        case Action::Shoot: return marksman.shootAt(step.point);
        case Action::ShootAllInSight: return marksman.burstAllInSight();
        // The key stays down through the following steps, until Stand lets it go.
        case Action::Crouch: driver.down(Key::LeftCtrl); return driver.wait(0.6f);
        case Action::Stand: driver.up(Key::LeftCtrl); return driver.wait(0.6f);
        case Action::RaiseSights: return raiseSights();
    }
}

/// A gun that this picks up is taken in hand.
void Bot::use(Vec3 point) {
    const int slotsBefore = filledSlots();
    driver.aimAt(point);
    if (!QdGlbOptions::GobjForSelect) throw DriveFailure{"there is nothing to use within reach"};
    driver.key(Key::E);
    driver.wait(1.3f);
    // No further slot was filled, so the thing was used and not picked up, and there is nothing to
    // select.
    if (filledSlots() == slotsBefore) return;
    // Slots fill from the first: with two filled before, the new thing is in the third, under
    // Digit3.
    driver.key(Key(int(Key::Digit1) + slotsBefore));
    driver.wait(1);
}

void Bot::jump(Vec3 landing) {
    // Measured along the way the player faces, so it turns negative past the landing and the wait
    // below ends there too.
    const auto wayLeft = [&] { return dot(landing - feet(), player().transform().forward()); };
    // At the height of the line of fire, so that the view turns sideways but stays level.
    driver.aimAt(Vec3{landing.x, lineOfFire().origin.y, landing.z});
    driver.down(Key::W);
    driver.waitUntil(isAtTakeOff, 5);
    driver.key(Key::Space);
    driver.waitUntil([&] { return wayLeft() < 0.4f; }, 3);
    driver.up(Key::W);
    driver.wait(1);
    // Only the height is checked: a missed jump ends well below its landing.
    if (std::abs(feet().y - landing.y) > 0.5f) throw DriveFailure{"the jump missed"};
}

void Bot::climb(Vec3 top) {
    const Vec3 ahead = normalized(projectOnPlane(top - feet(), axis::up));
    // A far point at eye level turns the player towards the wall without looking up.
    driver.aimAt(lineOfFire().origin + ahead * 100.f);
    driver.down(Key::Q);
    const bool isUp = driver.waitUntil([&] { return feet().y > top.y - 0.1f; }, 20);
    // Let go before the check, so that a failed climb leaves no key held.
    driver.up(Key::Q);
    if (!isUp) throw DriveFailure{fmt::format("the climb ended {:.1f} m short", top.y - feet().y)};
    driver.wait(1);
    driver.walkTo(top);
}

void Bot::raiseSights() {
    // The button toggles the sights, so a press while they are up would lower them.
    if (!QdMenuManager::isZoom) driver.key(Key::MouseRight);
    driver.wait(0.6f);
}

void Bot::shootToTheEnd() {
    constexpr float patience = 30;  // seconds
    // Any of these ends the wait. Only when none of them comes true within 30 seconds is the game
    // given up.
    const auto hasWork = [&] { return QdGlbOptions::isGameOver || hasScoredEnough() || marksman.seesTarget(); };
    while (!QdGlbOptions::isGameOver) {
        // Enough points do not end the game by themselves here, so the bot leaves through the
        // menu.
        if (hasScoredEnough()) return stopGame();
        marksman.shootOnce();
        if (!driver.waitUntil(hasWork, patience))
            throw DriveFailure{fmt::format("no target is in sight, with {} points", player().curScope)};
    }
}

}  // namespace taltrove
