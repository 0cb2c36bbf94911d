/*
 * Plays the use sound, then destroys the object of each child.
 */
#include "play/QdiDoUsageTarget01.h"

namespace taltrove {

void QdiDoUsageTarget01::DoUsage() {
    playUseSound();
    for (const Transform* hole : transform().children()) hole->object().destroy();
}

}  // namespace taltrove
