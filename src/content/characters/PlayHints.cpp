/*
 * Builds a table of key hints, each pairing keyboard and gamepad caps and a word with a function
 * that tells whether the hint applies now, and hands it to a canvas in the HUD layer. The
 * conditions keep no state: they read the player, the scene's age and the pointer afresh at each
 * call. All of them go through player(), so while that yields null no condition holds.
 */
#include "content/characters/PlayHints.h"

#include "character/vok_zel_CharecterControllerVirtual.h"
#include "character/vok_zel_CharecterDo.h"
#include "content/kit/KeyHints.h"
#include "core/QdGlbOptions.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdItemDevA.h"
#include "play/QdPCSlots.h"
#include "texts/Words.h"

namespace taltrove::content {
namespace {

constexpr int levelsToLearn = 3;
constexpr float secondsToRead = 40;

/// None while a dialog holds the controls.
const vok_zel_CharecterDo* player() {
    const QdCurPlaeyr* current = QdGlbOptions::CurPlayer.get();
    return current && !vok_zel_CharecterControllerVirtual::isSuspended() ? current->ChDo.get() : nullptr;
}

// Both limits must hold to count as learning: level 2 at 39 seconds still does, level 3 or the
// fortieth second does not. After that a free pointer alone brings the keys back.
bool wantsAllKeys() {
    const bool isLearning = QdGlbOptions::GameLevel < levelsToLearn && Scenes::age() < secondsToRead;
    return player() && (isLearning || !Input::isPointerCaptured());
}

bool mayReload() {
    const QdItemDevA* device = player() && player()->Slots ? player()->Slots->getSelectDevice() : nullptr;
    // True only if player and device both exist, so the dereferences that follow it in the return
    // need no null checks of their own.
    const bool isEmpty = device && device->takesAmmunition() && device->CurNumShellInMagazine < 1;
    return wantsAllKeys() || (isEmpty && device->CurNumShell > 0 && !player()->isReload);
}

bool mayClimb() {
    return player() && player()->facesClimbable();
}

}  // namespace

void addPlayHints() {
    using namespace kit::cap;
    const kit::KeyHint hints[] = {
        {wantsAllKeys, {"W", "A", "S", "D"}, {"LS"}, wordFor(Word::Move)},
        {wantsAllKeys, {leftClick}, {"RT"}, wordFor(Word::Fire)},
        {wantsAllKeys, {rightClick}, {"LT"}, wordFor(Word::Zoom)},
        {mayReload, {"R"}, {"Y"}, wordFor(Word::Reload)},
        {wantsAllKeys, {"E"}, {"X"}, wordFor(Word::Use)},
        {wantsAllKeys, {"Space"}, {"A"}, wordFor(Word::Jump)},
        {wantsAllKeys, {"Ctrl"}, {"B"}, wordFor(Word::Crouch)},
        {mayClimb, {"Q", "Z"}, {"LB", "LS"}, wordFor(Word::Climb)},
        {wantsAllKeys, {"1", "2", "3"}, {"R3"}, wordFor(Word::ChangeWeapon)},
        {wantsAllKeys, {"F5"}, {"Select"}, wordFor(Word::ChangeView)},
        {wantsAllKeys, {"Tab"}, {"Start"}, wordFor(Word::FreePointer)},
    };
    kit::addKeyHints(kit::canvas(SceneObject::create("PlayHints"), kit::layer::hud), hints);
}

}  // namespace taltrove::content
