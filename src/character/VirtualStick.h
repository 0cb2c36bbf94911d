#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace taltrove {

/// Makes its widget an on-screen stick that feeds two named axes.
class VirtualStick : public Component, public PointerListener {
public:
    /// The axes are set before anyone reads them.
    static constexpr int order = stepOrder::standard - 1;

    std::string horizontalAxis;
    std::string verticalAxis;
    int MovementRange = 100;  ///< Pixels of travel that give a full deflection.
    /// The axes count a way made in each frame, as the mouse's do, so they are fed in step with the frame's length.
    bool isLikeMouse = false;

    void onPointerDown(const PointerEvent& event) override;
    void onPointerDrag(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent&) override { release(); }

private:
    void onFrame() override { feedAxes(); }
    void onDisable() override { release(); }

    void release();
    void deflect(Vec2 pixels);
    void feedAxes() const;

    Vec2 grabPoint{0};
    Vec2 travel{0};  ///< Pixels from its rest, right and up.
};

}  // namespace taltrove
