#pragma once

#include <vector>

#include "engine/ui/Widget.h"

namespace taltrove {

/// Gives each widget under a root its rectangle, from the widgets' places, flows and contents.
class WidgetLayout {
public:
    /// Lays out a tree over the window. `wanted` and the widgets above it count as shown, even while they are hidden.
    static void run(Widget& root, const Widget* wanted = nullptr);

private:
    using Widgets = std::vector<Widget*>;

    WidgetLayout(float scale, const Widget* wanted) : scale(scale), wanted(wanted) {}

    void arrange(Widget& widget, const Rect& area) const;
    void arrangeInFlow(Widget& parent, const Widgets& children, const Rect& room) const;
    void arrangeInRoom(Widget& widget, const Rect& room) const;

    /// These four include the widget's margins.
    float naturalWidth(Widget& widget) const;
    float widthIn(Widget& widget, float room) const;
    float naturalHeight(Widget& widget, float width) const { return heightOf(widget, width, false); }
    /// As low as it may become in a column that is too short: its texts keep a line each.
    float leastHeight(Widget& widget, float width) const { return heightOf(widget, width, true); }
    float heightOf(Widget& widget, float width, bool isLeast) const;

    std::vector<float> rowWidths(const Widget& parent, const Widgets& children, float room) const;
    std::vector<float> columnHeights(const Widget& parent, const Widgets& children, Vec2 room) const;
    float gapsBetween(const Widget& parent, const Widgets& children) const;

    Widgets childrenOf(const Widget& parent, bool areFloating) const;
    bool leadsToWanted(const SceneObject& object) const;

    float scale;
    const Widget* wanted;
};

}  // namespace taltrove
