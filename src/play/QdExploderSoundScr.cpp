/*
 * Plays its clip once on starting, at the global audio volume.
 */
#include "play/QdExploderSoundScr.h"

#include "core/QdGlbOptions.h"
#include "play/PlaySound.h"

namespace taltrove {

void QdExploderSoundScr::onStart() {
    playSound(object(), breakingSound, QdGlbOptions::AudioVol);
}

}  // namespace taltrove
