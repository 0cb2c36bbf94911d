/*
 * Turns a change of status into a clip played forward or backward, and switches colliders once the
 * clip is over. SetStatus notes the wanted state and starts the swing; onLateFrame waits for its
 * end and calls the subclass, which knows the colliders concerned.
 */
#include "play/HingedUsage.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "location/QdItemChield.h"
#include "play/PlaySound.h"

namespace taltrove {

using StatusUse = QdItemUse::StatusUse;

namespace {

template <class Shape>
void enableCollider(const SceneObject& part, bool isOn) {
    if (Shape* collider = part.get<Shape>()) collider->setEnabled(isOn);
}

}  // namespace

void HingedUsage::DoUsage() {
    const StatusUse status = toggleStatus(StatusUse::Open, StatusUse::Close);
    if (status == StatusUse::Open) playUseSound();
    if (status == StatusUse::Close) playSound(object(), closingSound);
}

void HingedUsage::SetStatus(StatusUse pStatus) {
    isBeginPlay = true;
    isMeshCollaide = pStatus == StatusUse::Open;

    ClipPlayer* player = animated().get<ClipPlayer>();
    ClipPlayer::Playback* swing = player ? player->find(AnimName) : nullptr;
    if (!swing) return;
    swing->speed = isMeshCollaide ? 1 : -1;
    // From rest, a backward run has to begin at the clip's end, or there would be nothing left to
    // play.
    if (!isMeshCollaide && !player->isPlaying()) swing->time = swing->length();  // in mid-swing it just turns back
    player->play(AnimName);
}

void HingedUsage::onLateFrame() {
    if (!isBeginPlay) return;
    const ClipPlayer* player = animated().get<ClipPlayer>();
    // Without a player there is no swing to wait for, so the colliders change at the next late
    // frame.
    if (player && player->isPlaying()) return;
    isBeginPlay = false;
    setActiveMeshCollaider(isMeshCollaide);
}

void QdiDoUsageDoor01::setActiveMeshCollaider(bool isOpen) {
    enableCollider<MeshCollider>(movingPart(), isOpen);
    enableCollider<BoxCollider>(object(), !isOpen);
}

void QdiDoUsageWin02::setActiveMeshCollaider(bool isOpen) {
    enableCollider<BoxCollider>(movingPart(), isOpen);
    enableCollider<BoxCollider>(object(), !isOpen);
}

void QdiDoUsageChest01::setActiveMeshCollaider(bool isOpen) {
    QdItemChield::setActiveMeshCollaider(isOpen, object());
}

}  // namespace taltrove
