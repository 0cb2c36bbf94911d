#pragma once

#include <string>

#include "play/QdItemUsage.h"

namespace taltrove {

/// Opens and closes something by playing a clip forward or backward. Its colliders follow when the clip has ended.
class HingedUsage : public QdItemUsage {
public:
    std::string AnimName;
    Handle<SceneObject> animObj;  ///< The part that moves; its own object when none is given.
    std::shared_ptr<AudioClip> closingSound;

    using QdItemUsage::DoUsage;
    void DoUsage() override;
    void SetStatus(QdItemUse::StatusUse pStatus) override;

protected:
    explicit HingedUsage(std::string clipName) : AnimName(std::move(clipName)) {}

    SceneObject& movingPart() const { return animObj ? *animObj : object(); }

private:
    void onLateFrame() override;

    /// The object that carries the clip player.
    virtual SceneObject& animated() const { return object(); }
    virtual void setActiveMeshCollaider(bool isOpen) = 0;

    bool isBeginPlay = false;
    bool isMeshCollaide = false;
};

/// Closed, a box fills the doorway; open, only the leaf's own mesh is in the way.
class QdiDoUsageDoor01 : public HingedUsage {
public:
    QdiDoUsageDoor01() : HingedUsage("QdiDoor01Open") {}

private:
    SceneObject& animated() const override { return movingPart(); }
    void setActiveMeshCollaider(bool isOpen) override;
};

/// Closed, a box fills the opening; open, only the sash's box is in the way.
class QdiDoUsageWin02 : public HingedUsage {
public:
    QdiDoUsageWin02() : HingedUsage("QdiWindow_Action") {}

private:
    void setActiveMeshCollaider(bool isOpen) override;
};

/// Closed, chest and lid are boxes; open, they have their true, hollow shapes.
class QdiDoUsageChest01 : public HingedUsage {
public:
    QdiDoUsageChest01() : HingedUsage("ChestAnim") {}

private:
    void setActiveMeshCollaider(bool isOpen) override;
};

}  // namespace taltrove
