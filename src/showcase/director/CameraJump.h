#pragma once

#include "showcase/Switching.h"

namespace taltrove {

class CameraStealer;
class CopySceneView;

/// A stored viewpoint, in the world.
struct CamereItem {
    Vec3 postion{0};
    Vec3 rotation{0};
};

/// A digit key moves the player to the viewpoint with that index, and holds the controls until a move key is pressed.
class CameraJump : public Component {
public:
    ObjectList targetToMove;
    ObjectList targetToReset;  ///< A jump zeroes their local poses.
    Handle<CameraStealer> camStealer;
    ComponentList playerControllers;
    Handle<CopySceneView> targetCopySceneView;
    bool debug = false;
    std::vector<CamereItem> cameraItems;
    bool waitingForInput = false;

    void JumpNow(int slot);
    /// Keeps the main camera's pose in a slot that exists.
    void Store(int slot);

private:
    void onWake() override;
    void onFrame() override;
    void onDisable() override;

    bool hasSlot(int slot) const { return slot >= 0 && slot < std::ssize(cameraItems); }
    void readDigits();
    void releasePlayer();
};

}  // namespace taltrove
