#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace taltrove {

class vok_zel_MobileControl;

/// An on-screen stick: its widget is the knob. While the knob is held, the receiver hears its value in every frame.
class vok_zel_MobileJoystick : public Component, public PointerListener {
public:
    /// Before the overlay, which ends the character's frame.
    static constexpr int order = stepOrder::standard - 1;

    int JoystickNumber = 1;                ///< 1 is the move stick, any other the look stick.
    int MovementRange = 100;               ///< The knob's reach along each axis, in pixels.
    Handle<SceneObject> MobileControlObg;  ///< Carries the receiver.
    bool isAutoSetInStartPosition = true;
    /// Where the knob rests, in shares of the screen: from its own side's edge, and from the top.
    Vec2 StartPosPers{0};
    Vec3 m_StartPos{0};  ///< The same as a screen point.
    bool isStart = false;

    /// None when `MobileControlObg` carries no receiver.
    vok_zel_MobileControl* MobileControl() const;

    void recalkStartPos();
    void onDragJoyctik(Vec2 newPos, Vec2 rawPos);

    void onPointerDown(const PointerEvent& event) override;
    void onPointerDrag(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;

private:
    void onStart() override;
    void onFrame() override;

    bool isMoveStick() const { return JoystickNumber == 1; }
    void placeKnob(Vec2 offset);

    std::optional<Vec2> draggedTo;
};

}  // namespace taltrove
