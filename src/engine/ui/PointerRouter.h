#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/PointerTarget.h"
#include "engine/ui/WidgetTree.h"

namespace taltrove {

struct Touch;

/// Follows the mouse and every finger from press to release. A press belongs to what it began on.
class PointerRouter {
public:
    struct Press {
        int finger = 0;
        PointerTarget target;
        Vec2 start{0}, point{0};
        bool isScrolling = false;
    };

    static PointerRouter& current();

    /// Handles this frame's raw input and claims what the interface owns. `onPress` hears of every new press.
    void dispatch(const std::function<void(const Widget*)>& onPress);

    const PointerTarget& hovered() const { return hovered_; }
    float hoverSeconds() const { return hoverSeconds_; }
    const std::string& guiTooltip() const;
    bool isPressed(const Widget& widget) const;
    const Press* pressOn(const GuiId& id) const;
    /// True once, in the frame in which that immediate control was clicked.
    bool takeClick(const GuiId& id);
    /// Whether a modal layer was up when this frame's input came.
    bool isModalHeld() const { return isModalHeld_; }

private:
    void followMouse();
    void followTouch(const Touch& touch);
    void updateHover(Vec2 point);
    bool begin(int finger, Vec2 point);
    void move(Press& press, Vec2 point);
    void end(int finger, bool mayClick);
    Press* pressOf(int finger);
    PointerTarget targetAt(Vec2 point);

    std::function<void(const Widget*)> notePress;
    std::optional<WidgetTree> tree;  ///< Made only in frames in which something needs it.
    std::vector<Press> presses;
    std::vector<GuiId> clicks;
    PointerTarget hovered_;
    float hoverSeconds_ = 0;
    bool isMouseInUse = false;
    bool isModalHeld_ = false;
};

}  // namespace taltrove
