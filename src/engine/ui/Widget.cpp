/*
 * Turns questions about a widget into layouts, and wishes in pixels into changes of its place.
 * `rect` lays out the whole tree anew, whereas `area_` and `scale_` hold what the latest layout
 * left, so the setters that convert pixels to canvas units call `rect` first. Canvases enter and
 * leave the list of `WidgetTree` as they are enabled and disabled.
 */
#include "engine/ui/Widget.h"

#include "engine/host/Screen.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/WidgetLayout.h"
#include "engine/ui/draw/Painter.h"

namespace taltrove {
namespace {

constexpr Vec2 smallestCanvas{1200, 720};

Widget& rootOf(Widget& widget) {
    const SceneObject* parent = widget.object().parent();
    // The climb ends at the first parent object that carries no widget.
    Widget* outer = parent ? parent->get<Widget>() : nullptr;
    return outer ? rootOf(*outer) : widget;
}

}  // namespace

void Widget::show(bool isShown) {
    object().setActive(isShown);
}

bool Widget::isShown() const {
    return object().isActive();
}

Rect Widget::rect() {
    // Passing the widget itself makes the layout include it even while it is hidden.
    WidgetLayout::run(rootOf(*this), this);
    return area_;
}

void Widget::setScreenCentre(Vec2 point) {
    const Vec2 way = Screen::flipped(point) - rect().center();
    // `rect` has just refreshed the scale: at 1.5, a way of 30 pixels adds 20 units.
    place.offset += way / scale_;
}

void Widget::setPixelSize(Vec2 size) {
    rect();  // Learns the scale.
    place.width = size.x / scale_;
    place.height = size.y / scale_;
}

Rect Widget::contentArea() const {
    return rects::inset(area_, padding, scale_);
}

bool Widget::isHovered() const {
    return PointerRouter::current().hovered().is(*this);
}

bool Widget::isPressed() const {
    return PointerRouter::current().isPressed(*this);
}

void Widget::paint(Painter& painter) {
    painter.surface(area_, surface, scale_);
}

void Widget::paintOverChildren(Painter& painter) {
    overflow.paintBar(painter);
}

Canvas::Canvas() {
    place = {.width = fill, .height = fill};
}

float Canvas::windowScale() {
    const Vec2 ratio = Vec2(Screen::size()) / smallestCanvas;
    // The tighter side decides: 1920 x 1080 gives min(1.6, 1.5) = 1.5.
    return std::min(ratio.x, ratio.y);
}

void Canvas::onEnable() {
    WidgetTree::addCanvas(*this);
}

void Canvas::onDisable() {
    WidgetTree::removeCanvas(*this);
}

}  // namespace taltrove
