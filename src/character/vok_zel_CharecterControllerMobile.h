#pragma once

#include "character/CharacterController.h"

namespace taltrove {

/// Drives a humanoid by the sticks of the play overlay: 1 moves or climbs, 2 looks and, while held, fires.
class vok_zel_CharecterControllerMobile : public CharacterController {
public:
    float LastDragTimeJoyctik1 = 0;

    void onDragJoyctik1(Vec2 AxisVal);
    void onDragJoyctik2(Vec2 AxisVal);
    /// A double tap switches between moving and climbing.
    void onDownJoyctik1(Vec2 rawPos);
    void onDownJoyctik2(Vec2 rawPos);
    void onUpJoyctik1();
    void onUpJoyctik2();
    void jump();
    void reset() {}
};

}  // namespace taltrove
