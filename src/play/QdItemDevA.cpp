/*
 * Holds what devices share: the seat of the left hand's piece, the saved round counts, and clip,
 * particle and aim helpers that do nothing when their part is absent. Saving and restoring the
 * seat work in turn, one while the piece hangs under the device, the other once it has left.
 */
#include "play/QdItemDevA.h"

#include <algorithm>

#include "core/SaveString.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleEmitter.h"
#include "play/QdMenuManager.h"

namespace taltrove {

void QdItemDevA::saveOnHand2Pos() {
    // Once the piece hangs elsewhere its local pose is no longer the seat, so saving then would
    // overwrite the pose that `restorOnHand2Pos` needs.
    if (!onHand2ObjTransform || !onHand2ObjTransform->isWithin(transform())) return;
    onHand2PositionPrev = onHand2ObjTransform->localPosition();
    onHand2RotationPrev = onHand2ObjTransform->localEuler();
}

void QdItemDevA::restorOnHand2Pos() {
    if (!onHand2ObjTransform || onHand2ObjTransform->isWithin(transform())) return;
    onHand2ObjTransform->setParent(&transform(), Keep::LocalPose);
    onHand2ObjTransform->setLocalPose(onHand2PositionPrev, fromEuler(onHand2RotationPrev));
}

std::string QdItemDevA::ToSaveString() const {
    return SaveWriter().add(CurNumShell, CurNumShellInMagazine).joined();
}

void QdItemDevA::SetFromSaveString(const std::string& saveStr) {
    int reserve = 0;
    int magazine = 0;
    // Both numbers must be read before either count changes. A reserve of -5 then becomes 0, and
    // one of 250000 becomes 100000.
    if (!SaveReader(saveStr).read(reserve, magazine)) return;
    CurNumShell = std::clamp(reserve, 0, mostRounds);
    CurNumShellInMagazine = std::clamp(magazine, 0, mostRounds);
}

void QdItemDevA::playClip(const std::string& clipName) {
    ClipPlayer* player = get<ClipPlayer>();
    if (!player || clipName.empty()) return;
    player->stop();
    player->play(clipName);
}

void QdItemDevA::finishClip() {
    if (ClipPlayer* player = get<ClipPlayer>()) player->finish();
}

void QdItemDevA::playUseParticles() {
    if (ParticleEmitter* emitter = UseParticleSystem ? UseParticleSystem->get<ParticleEmitter>() : nullptr)
        emitter->play();
}

void QdItemDevA::stopUseParticles() {
    if (ParticleEmitter* emitter = UseParticleSystem ? UseParticleSystem->get<ParticleEmitter>() : nullptr)
        emitter->stop();
}

void QdItemDevA::aimAtScreenCentre() {
    if (QdMenuManager::me1) QdMenuManager::me1->setAim();
}

}  // namespace taltrove
