#pragma once

#include <optional>

#include "engine/ui/GuiFrame.h"
#include "engine/ui/Widget.h"

namespace taltrove {

class WidgetTree;

/// What a pointer meets at some point: an immediate control, a widget, or the world. It stays valid across frames.
class PointerTarget {
public:
    PointerTarget() = default;
    PointerTarget(const WidgetTree& tree, Vec2 point);

    bool isInterface() const { return blocksWorld; }
    bool is(const GuiId& id) const { return control == id; }
    bool is(const Widget& other) const { return widget_.get() == &other; }
    bool isSameAs(const PointerTarget& other) const { return widget_ == other.widget_ && control == other.control; }
    /// None also for a disabled widget.
    Widget* widget() const { return widget_.get(); }
    const std::optional<GuiId>& guiControl() const { return control; }
    const std::string& guiTooltip() const { return tooltip; }

    /// The list or scroll view that it lies in, or is.
    Scroller* scroller() const;
    /// Sliders and sticks keep a drag that would otherwise scroll.
    bool usesDrags() const;

    /// These reach a widget and its listeners. Immediate controls ask for their presses in the GUI pass.
    void press(const PointerEvent& event) const;
    void drag(const PointerEvent& event) const;
    void release(const PointerEvent& event, bool isClick) const;

private:
    Handle<Widget> widget_;
    std::optional<GuiId> control;
    std::string tooltip;
    bool blocksWorld = false;
};

}  // namespace taltrove
