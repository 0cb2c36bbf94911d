#pragma once

#include "character/CharacterController.h"

namespace taltrove {

class QdCameraMainView;

/// Drives a humanoid by keyboard, mouse and gamepad.
class vok_zel_CharecterControllerVirtual : public CharacterController {
public:
    bool isPressMouseLB = false;
    bool isPressMouseRB = false;
    bool isPressButton9 = false;  ///< Turns the three extra attacks into crouch, stand and use.
    bool isPressButton8 = false;  ///< Turns moving into climbing, and the next weapon into dropping it.
    float minTimeOut = 0.3f;      ///< Between two walk toggles, and between two uses.
    float timeWalk = 0;
    float timeUse = 0;

    /// Forgets the buttons that are held.
    void reset();
    /// Toggles the walk stance.
    void setWalk();
    void setUse();

    /// While a dialog holds the controls, the player's character stands still. A new scene lifts it.
    static void setSuspended(bool isOn);
    static bool isSuspended();

private:
    void onFrame() override;

    bool waitOutSuspension();
    void pollPressFlags();
    void pollCamera();
    void pollPosture();
    void pollLook();
    void panTopView(QdCameraMainView& topView, Vec2 mouse);
    void pollMovement();
    void pollSlots();
    void pollActions();

    bool wasSuspended = false;
};

}  // namespace taltrove
