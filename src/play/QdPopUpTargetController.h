#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace taltrove {

/// Raises a target on a hinge, shows it, lowers it and sleeps, over and over. It rests in the editor.
class QdPopUpTargetController : public Component {
public:
    Handle<Transform> hinge;   ///< Its local x angle is 0 lying and 90 upright.
    float rotationSpeed = 60;  ///< Degrees a second.
    float StartTimeOut = 10;
    float sleepTime = 10;
    float showTime = 10;

    bool isShow = false;    ///< Up, or on its way down.
    bool isInWork = false;  ///< Rising or falling.
    float angleX = 0;

    /// Resuming puts the next motion off by the length of the pause.
    void setPause(bool IsPause);
    void setAndleX(float newAngle);

    std::string ToSaveString() const;
    void SetFromSaveString(const std::string& saveStr);

private:
    void onStart() override;
    void onFrame() override;

    void showTarget();
    void downTarget();
    void swingTo(float endAngle, float direction, float restTime);

    float direct = 0;  // 1 rising, -1 falling
    float NextWorkTime = 0;
    bool isPause = false;
    float pauseTime = 0;
};

}  // namespace taltrove
