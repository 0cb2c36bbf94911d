/*
 * Flips the status in an object's `QdItemUse`, shows it, and plays the sound only if there was one
 * to flip.
 */
#include "play/QdItemUsage.h"

#include "play/PlaySound.h"

namespace taltrove {

using StatusUse = QdItemUse::StatusUse;

StatusUse QdItemUsage::toggleStatus(StatusUse first, StatusUse second) {
    QdItemUse* use = get<QdItemUse>();
    if (!use) return StatusUse::None;
    // Anything but `first` becomes `first`, so `flipSwitch` turns None to Off too.
    use->statusUse = use->statusUse == first ? second : first;
    SetStatus(use->statusUse);
    return use->statusUse;
}

void QdItemUsage::flipSwitch() {
    if (toggleStatus(StatusUse::Off, StatusUse::On) != StatusUse::None) playUseSound();
}

void QdItemUsage::playUseSound() const {
    playSound(object(), DoUseAudioClip);
}

}  // namespace taltrove
