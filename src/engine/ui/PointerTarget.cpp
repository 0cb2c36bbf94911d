/*
 * Finds what lies under a point and passes pointer events on to it. The constructor asks the
 * immediate GUI before the widget tree and keeps a control's id or a widget's handle, which the
 * other methods then work from.
 */
#include "engine/ui/PointerTarget.h"

#include "engine/scene/Hooks.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/WidgetTree.h"

namespace taltrove {
namespace {

// The listeners on the object hear the event before the widget itself, each in its own guarded
// call. Without a widget, as over the world or an immediate control, nothing happens.
template <class Call>
void notify(Widget* widget, const PointerEvent& event, void (PointerListener::*handler)(const PointerEvent&),
            Call callWidget) {
    if (!widget) return;
    for (PointerListener* listener : widget->object().getAll<PointerListener>())
        Hooks::guarded(typeid(*listener), [&] { (listener->*handler)(event); });
    Hooks::guarded(typeid(*widget), callWidget);
}

}  // namespace

PointerTarget::PointerTarget(const WidgetTree& tree, Vec2 point) {
    if (const GuiItem* item = GuiFrame::current().itemAt(point)) {
        control = item->id;
        tooltip = item->content.tooltip;
        blocksWorld = true;
    } else if (const WidgetTree::Node* node = tree.nodeAt(point)) {
        // A node that is not interactive still blocks the world, but leaves the handle empty and
        // so receives no events.
        if (node->isInteractive) widget_ = node->widget;
        blocksWorld = true;
    }
}

/// The nearest list, or column that scrolls, at or above the widget.
Scroller* PointerTarget::scroller() const {
    if (control) return control->sheet.get();
    // The walk starts at the widget itself, so the innermost area wins. A list is taken even if
    // its content fits, whereas a column that cannot scroll is passed over.
    for (SceneObject* at = widget_ ? &widget_->object() : nullptr; at; at = at->parent()) {
        Widget* widget = at->get<Widget>();
        if (auto* list = dynamic_cast<ListView*>(widget)) return &list->scroller;
        if (widget && widget->overflow.canScroll()) return &widget->overflow;
    }
    return nullptr;
}

bool PointerTarget::usesDrags() const {
    return control ? control->kind == GuiId::Kind::Slider : dynamic_cast<Slider*>(widget()) != nullptr;
}

void PointerTarget::press(const PointerEvent& event) const {
    notify(widget(), event, &PointerListener::onPointerDown, [&] { widget_->pointerPressed(event); });
}

void PointerTarget::drag(const PointerEvent& event) const {
    notify(widget(), event, &PointerListener::onPointerDrag, [&] { widget_->pointerDragged(event); });
}

void PointerTarget::release(const PointerEvent& event, bool isClick) const {
    notify(widget(), event, &PointerListener::onPointerUp, [&] { widget_->pointerReleased(event, isClick); });
}

}  // namespace taltrove
