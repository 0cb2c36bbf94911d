#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Scroller.h"
#include "engine/ui/Style.h"

namespace taltrove {

class Painter;

using Action = std::function<void()>;

inline constexpr float fit = 0;    ///< As large as the content.
inline constexpr float fill = -1;  ///< As large as the parent allows.

/// Where a widget lies in its parent, in canvas units.
struct Place {
    float width = fit;
    float height = fit;
    Vec2 anchor = anchor::centre;  ///< This point of the widget lies on the same point of the room that it is given.
    Vec2 offset{0, 0};             ///< x right, y down.
    Insets margin{};
    float weight = 1;         ///< Its share among the siblings that fill a row or a column.
    bool isFloating = false;  ///< Lies over a row or a column instead of taking a turn in it.
};

/// How a widget arranges its children. Hidden children take no room.
enum class Flow { Overlay, Row, Column };

/// What a widget says of itself to tools.
struct WidgetInfo {
    std::string caption;
    bool isControl = false;
};

/// A rectangle of the retained interface: a panel as it is, and the base of all other widgets.
/// A scene object carries at most one widget. It is shown while it is active and hangs, through
/// other widgets, under a `Canvas`; later siblings lie on top. A column whose children still don't fit
/// once its texts gave way scrolls them, with the wheel, a drag or its bar.
class Widget : public Component {
public:
    Place place;
    Flow flow = Flow::Overlay;
    float gap = 0;
    float justify = 0;  ///< Where children that leave a row or column partly empty gather: 0 start, 1 end.
    Insets padding;
    Surface surface;
    std::string tooltip;
    bool takesPointer = false;  ///< Presses stop here: neither lower widgets nor the world see them.
    bool isInteractive = true;  ///< False greys out the widget and its children.

    /// Activates or deactivates the widget's object.
    void show(bool isShown);
    bool isShown() const;

    /// In pixels from the top left of the window.
    Rect rect();
    void setScreenCentre(Vec2 point);
    void setPixelSize(Vec2 size);

protected:
    /// Where the last layout put the widget, in pixels; and the pixels in a canvas unit.
    const Rect& area() const { return area_; }
    float scale() const { return scale_; }
    Rect contentArea() const;
    bool isHovered() const;
    bool isPressed() const;
    /// Runs a copy, since an action may replace itself.
    static void fire(Action action) {
        if (action) action();
    }

    /// Size in pixels of what the widget itself shows, without padding.
    virtual Vec2 contentSize(float /*availableWidth*/) { return {0, 0}; }
    /// The least height of that in a column that is too short; what it shows then must fit.
    virtual float leastContentHeight(float availableWidth) { return contentSize(availableWidth).y; }
    virtual void paint(Painter& painter);
    virtual void paintOverChildren(Painter& painter);
    virtual bool clipsChildren() const { return overflow.canScroll(); }
    virtual WidgetInfo describe() const { return {}; }

    virtual void pointerPressed(const PointerEvent&) {}
    virtual void pointerDragged(const PointerEvent&) {}
    virtual void pointerReleased(const PointerEvent&, bool /*isClick*/) {}

private:
    friend class WidgetTree;
    friend class WidgetLayout;
    friend class PointerTarget;

    Rect area_{};
    float scale_ = 1;
    Scroller overflow;  ///< Of a column's children, in pixels.
};

/// The root of a tree of widgets; it covers the window. Under another widget it is a plain group.
class Canvas : public Widget {
public:
    Canvas();

    int depth = 0;            ///< Higher canvases lie on top; immediate controls lie over all of them.
    float opacity = 1;        ///< Of all on it. Its controls work however faint they are.
    bool isInPixels = false;  ///< A unit is one pixel, instead of scaling with the window.

    /// Pixels in a unit of the canvases that scale with the window.
    static float windowScale();

private:
    void onEnable() override;
    void onDisable() override;
};

/// An action that calls a method of a component for as long as that component lives.
template <class T, class Method, class... Args>
Action action(T& component, Method method, Args... args) {
    return [target = Handle<T>(&component), method, args...] {
        if (target) ((*target).*method)(args...);
    };
}

}  // namespace taltrove
