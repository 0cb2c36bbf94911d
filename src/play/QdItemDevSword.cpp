/*
 * Swings the sword through its animator or, without one, plays the clip, particles and sound
 * directly.
 */
#include "play/QdItemDevSword.h"

#include "core/QdLocale.h"
#include "engine/animation/Animator.h"
#include "play/PlaySound.h"

namespace taltrove {

void QdItemDevSword::onStart() {
    // An animator that is already set takes precedence over the object's own.
    if (!animator) animator = get<Animator>();
}

void QdItemDevSword::DoUse() {
    if (animator) {
        animator->setBool("Fire", true);
        return;
    }
    playClip(FireClipName);
    playUseParticles();
    playSound(object(), UseAudioClip);
}

std::string QdItemDevSword::GetUseInfo() const {
    return QdLocale::format(IDsInfo::INF_DEV_SWORD, DemageLelel);
}

}  // namespace taltrove
