#pragma once

#include "play/QdItemUsage.h"

namespace taltrove {

class TowerController;

/// Pauses and resumes a turret.
class TowerDoUsage : public QdItemUsage {
public:
    Handle<TowerController> towerController;  ///< Its own object's when none is given.

    bool isDo() const override;
    using QdItemUsage::DoUsage;
    void DoUsage() override { flipSwitch(); }
    void SetStatus(QdItemUse::StatusUse pStatus) override;

private:
    void onWake() override;  // the reader restores a status before anything starts
};

}  // namespace taltrove
