#pragma once

#include "character/QdBottonUI.h"

namespace taltrove {

/// A `QdBottonUI` for a stick, on which a double tap can switch the builder between moving and climbing.
class QdJoystick : public QdBottonUI {
public:
    bool isSetDoubleClick = false;
    float LastTimeUp = 0;

    void onPointerUp(const PointerEvent& event) override;
};

}  // namespace taltrove
