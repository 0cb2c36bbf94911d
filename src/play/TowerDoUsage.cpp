/*
 * Passes a status on to a turret: Off pauses it and any other resumes it. Use is refused without a
 * turret or once it has stopped firing.
 */
#include "play/TowerDoUsage.h"

#include "play/TowerController.h"

namespace taltrove {

void TowerDoUsage::onWake() {
    if (!towerController) towerController = get<TowerController>();
}

bool TowerDoUsage::isDo() const {
    return towerController && !towerController->isStopFire;
}

void TowerDoUsage::SetStatus(QdItemUse::StatusUse pStatus) {
    if (towerController) towerController->setPause(pStatus == QdItemUse::StatusUse::Off);
}

}  // namespace taltrove
