/*
 * Hands the mover, as a direction, the figure's world position plus an equal x and z offset.
 */
#include "play/QdiItemMove.h"

#include "play/ThirdPersonMover.h"

namespace taltrove {

void QdiItemMove::onFrame() {
    if (RadRegionPatrol == 0) return;
    if (ThirdPersonMover* mover = get<ThirdPersonMover>())
        mover->move(transform().position() + Vec3{RadRegionPatrol, 0, RadRegionPatrol});
}

}  // namespace taltrove
