// How vok_zel_CharecterType passes the player's control from one character to another.

#include "character/PlayeHeight.h"
#include "character/QdMobileControl.h"
#include "character/vok_zel_CharecterControllerMobile.h"
#include "character/vok_zel_CharecterControllerVirtual.h"
#include "character/vok_zel_CharecterDo.h"
#include "character/vok_zel_CharecterType.h"
#include "character/vok_zel_FirstPersonController.h"
#include "core/QdGlbOptions.h"
#include "engine/physics/CapsuleMover.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdMenuManager.h"
#include "play/QdPCSlots.h"

namespace taltrove {
namespace {

void enableIfAny(Component* component, bool isEnabled) {
    if (component) component->setEnabled(isEnabled);
}

// Only a character with ChFPC is deactivated as a whole; the others stay in the scene and stand
// still. Their controllers are disabled here because restoreBotType changes nothing but the type.
void releaseControl(QdCurPlaeyr& player) {
    if (player.ChFPC) {
        player.ChFPC->setEnabled(false);
        // The camera leaves the builder, and must not be lifted to the builder's eyes when it starts.
        enableIfAny(player.object().getBelow<PlayeHeight>(Search::IncludeInactive), false);
        player.setEnabled(false);
        player.object().setActive(false);
    }
    if (player.ChDo) {
        player.ChDo->rotateSpeed = QdGlbOptions::rotateSpeed;
        player.ChDo->standStill();
    }
    enableIfAny(player.get<vok_zel_CharecterControllerVirtual>(), false);
    enableIfAny(player.ChMobile.get(), false);
    enableIfAny(player.get<CapsuleMover>(), false);
    if (player.ChType) player.ChType->restoreBotType();
    if (player.m_Slots) player.m_Slots->isActive = false;
    player.isBootMeOnPlay = false;
}

}  // namespace

void vok_zel_CharecterType::setBotType(vok_zel_BotType newBotType) {
    // Without this return, a repeated call would overwrite prevBotType with the current type, and
    // restoreBotType could no longer lead back. A character going from AI_Combat to curPlayer
    // remembers AI_Combat.
    if (newBotType == BotType) return;
    prevBotType = std::exchange(BotType, newBotType);
    if (!isPlayer()) return enableIfAny(ChcVirt.get(), false);
    setBotMe();
    setType(CharecterType);
}

void vok_zel_CharecterType::restoreBotType() {
    BotType = prevBotType;
}

void vok_zel_CharecterType::setBotMe() {
    auto* player = get<QdCurPlaeyr>();
    if (!QdMenuManager::me1 || !player) return;
    // The outgoing character has to be released before takeControl replaces CurPlayer. One that is
    // already current is skipped, since releasing it may deactivate its object, which takeControl
    // does not activate again.
    if (QdCurPlaeyr* outgoing = QdGlbOptions::CurPlayer.get(); outgoing && outgoing != player)
        releaseControl(*outgoing);
    takeControl(*player);
    QdMobileControl::setChgType();
}

void vok_zel_CharecterType::takeControl(QdCurPlaeyr& player) {
    QdGlbOptions::CurPlayer = player;
    player.isBootMeOnPlay = true;
    player.gObl = object();
    player.setEnabled(true);
    // Reverses what releaseControl switched off, and selects the slot anew once the slots are
    // active.
    if (ChSlots) {
        ChSlots->isActive = true;
        ChSlots->selectSlot();
    }
    enableIfAny(get<CapsuleCollider>(), true);
    if (player.ChDo) player.ChDo->rotateSpeed = QdGlbOptions::rotateSpeed;

    // Enables one source of input, the joystick or the virtual controller, and leaves the other as
    // it is.
    if (QdGlbOptions::isUseMobileJoystick) {
        enableIfAny(ChMobile.get(), true);
    } else if (ChcVirt) {
        ChcVirt->setEnabled(true);
        ChcVirt->reset();
    }
}

}  // namespace taltrove
