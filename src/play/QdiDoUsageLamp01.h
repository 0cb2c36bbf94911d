#pragma once

#include <string>

#include "play/QdItemUsage.h"

namespace taltrove {

/// Switches a lamp's light, and dims its shade with it.
class QdiDoUsageLamp01 : public QdItemUsage {
public:
    std::string LighName = "Point light";
    Handle<SceneObject> LighObj;  ///< The child named `LighName` when none is given.

    using QdItemUsage::DoUsage;
    void DoUsage() override { flipSwitch(); }
    void SetStatus(QdItemUse::StatusUse pStatus) override;

private:
    void onWake() override;  // the reader restores a status before anything starts
};

}  // namespace taltrove
