#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace taltrove {

/// Turns its head, and all that stands on it, at a steady rate. It rests in the editor.
class QdiCaruselBehaviour : public Component {
public:
    Handle<Transform> CaruselHead;
    float rotationSpeed = 30;  ///< Twice the degrees a second; clockwise when positive.
    bool isPause = false;
    float curAngleY = 45;

    void setPause(bool IsPause) { isPause = IsPause; }
    void setcurAngleY(float ncurAngleY);

    std::string ToSaveString() const;
    void SetFromSaveString(const std::string& saveStr);

private:
    void onFrame() override;

    void setNextSectorPosition();
};

}  // namespace taltrove
