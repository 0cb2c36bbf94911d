#pragma once

#include "play/QdItemUsage.h"

namespace taltrove {

class QdPCSlots;

/// Something that a character takes along. The builder takes nothing: it would be gone from the edited location.
class PickupUsage : public QdItemUsage {
public:
    /// For the current player.
    void DoUsage() override;
    void DoUsage(SceneObject* DoPlayer) override;

private:
    virtual void giveTo(QdPCSlots& slots) = 0;
};

/// Puts a device into the user's slots. With no room there, it stays where it lies.
class QdiDoUsageDevTake : public PickupUsage {
public:
    bool isDo() const override;

private:
    void giveTo(QdPCSlots& slots) override;
};

/// Adds a magazine to the reserve of one of the user's guns.
class QdiItemUsageLoadsTake : public PickupUsage {
public:
    QdItemUse::TypeLoads TypeLoad = QdItemUse::TypeLoads::unNone;

    bool isDo() const override;

private:
    void giveTo(QdPCSlots& slots) override;
};

}  // namespace taltrove
