/*
 * Computes pixel rectangles for a tree of widgets, from the root down. `arrange` stores a widget's
 * rectangle and scale, then gives each child a room: the same one for all in an overlay,
 * consecutive stretches in a row or column. `arrangeInRoom` settles the child's size and position
 * in that room and calls `arrange` again. Sizes come from a second recursion, in which
 * `naturalWidth` and `heightOf` ask the children before the parent; widths are settled before
 * heights, as a text's height depends on its width.
 */
#include "engine/ui/WidgetLayout.h"

#include <numeric>

#include "engine/host/Screen.h"
#include "engine/ui/Rects.h"

namespace taltrove {
namespace {

constexpr float unlimited = 1e6f;
constexpr float scrollBarWidth = 12;    // Canvas units.
constexpr float overflowTolerance = 1;  // Pixels.

float sum(const std::vector<float>& lengths) {
    return std::accumulate(lengths.begin(), lengths.end(), 0.0f);
}

/// Hands the room that `lengths` leaves to the children that fill along the flow.
void shareRest(std::vector<float>& lengths, const std::vector<Widget*>& children, float Place::*length, float room) {
    // With 300 of room, 100 taken and weights 1 and 3, the rest of 200 is split into 50 and 150.
    // When nothing is left, the filling children get 0.
    const float rest = std::max(0.0f, room - sum(lengths));
    float weights = 0;
    for (const Widget* child : children)
        if (child->place.*length == fill) weights += child->place.weight;
    // Without this test on `weights`, filling children whose weights are all 0 would divide by
    // zero.
    for (size_t i = 0; i < children.size() && weights > 0; ++i)
        if (children[i]->place.*length == fill) lengths[i] = rest * children[i]->place.weight / weights;
}

}  // namespace

void WidgetLayout::run(Widget& root, const Widget* wanted) {
    const auto* canvas = dynamic_cast<const Canvas*>(&root);
    // Only the root decides on the unit: a canvas in pixels below another widget still gets the
    // scale of its root.
    const WidgetLayout layout(canvas && canvas->isInPixels ? 1 : Canvas::windowScale(), wanted);
    layout.arrangeInRoom(root, Rect::from({0, 0}, Screen::size()));
}

void WidgetLayout::arrange(Widget& widget, const Rect& area) const {
    widget.area_ = area;
    widget.scale_ = scale;
    if (!widget.transform().firstChild()) return;

    const Rect room = widget.contentArea();
    const Widgets children = childrenOf(widget, false);
    if (widget.flow == Flow::Overlay)
        for (Widget* child : children) arrangeInRoom(*child, room);
    else
        arrangeInFlow(widget, children, room);
    // Floating children get the whole area, padding included, and come after the others because
    // they take no part in the flow.
    for (Widget* child : childrenOf(widget, true)) arrangeInRoom(*child, area);
}

void WidgetLayout::arrangeInFlow(Widget& parent, const Widgets& children, const Rect& room) const {
    const int axis = parent.flow == Flow::Row ? 0 : 1;
    const auto lengths =
        axis == 0 ? rowWidths(parent, children, room.width) : columnHeights(parent, children, room.size());
    Vec2 corner = room.min(), size = room.size();
    const float content = sum(lengths) + gapsBetween(parent, children);
    // Justifying shifts only by room that is left: 100 spare pixels at 0.5 move the start by 50.
    // The clamp keeps content that is too long starting at the edge, where scrolling begins.
    corner[axis] += std::max(0.0f, size[axis] - content) * parent.justify;
    if (axis == 1) {
        // Rounding leaves a column that fits a pixel short now and then.
        const bool overflows = content > size.y + overflowTolerance;
        // The bar runs down the right padding, beside the children.
        const Rect viewport{room.x, room.y, room.width + parent.padding.right * scale, room.height};
        // A content length of 0 reports that nothing overflows, so a column that fits again after
        // a change drops its old length.
        parent.overflow.setGeometry(viewport, overflows ? content : 0, scrollBarWidth * scale);
        // Scrolling is nothing but this shift of the first child, which the others follow.
        corner.y -= parent.overflow.offset();
    }
    for (size_t i = 0; i < children.size(); ++i) {
        size[axis] = lengths[i];
        arrangeInRoom(*children[i], Rect::from(corner, size));
        corner[axis] += lengths[i] + parent.gap * scale;
    }
}

void WidgetLayout::arrangeInRoom(Widget& widget, const Rect& room) const {
    const Place& place = widget.place;
    const float width = widthIn(widget, room.width);
    float height = place.height == fill ? room.height : naturalHeight(widget, width);
    // Only a height that fits the content is cut to the room; a fixed one may stick out.
    if (place.height == fit) height = std::min(height, room.height);
    const Rect outer = rects::placed(room, {width, height}, place.anchor);
    // `outer` still includes the margins, which come off here. The offset is added last, so it
    // moves the widget without changing its size.
    arrange(widget, rects::inset(outer, place.margin, scale).moved(place.offset * scale));
}

float WidgetLayout::naturalWidth(Widget& widget) const {
    const float margins = widget.place.margin.total().x * scale;
    if (widget.place.width > 0) return widget.place.width * scale + margins;

    // `contentSize` may measure with `scale()`, so the scale must be set before `arrange` has
    // reached this widget.
    widget.scale_ = scale;
    const Widgets children = childrenOf(widget, false);
    // A row adds up its children and gaps, other flows take the widest child. At scale 1, children
    // of 100 and 60 with a gap of 10 and 12 of padding on both sides need 170 + 24 = 194.
    float width = widget.flow == Flow::Row ? gapsBetween(widget, children) : 0;
    for (Widget* child : children)
        width = widget.flow == Flow::Row ? width + naturalWidth(*child) : std::max(width, naturalWidth(*child));
    // The huge width keeps the content from being wrapped while its natural width is measured.
    return std::max(width, widget.contentSize(unlimited).x) + widget.padding.total().x * scale + margins;
}

float WidgetLayout::widthIn(Widget& widget, float room) const {
    if (widget.place.width == fill) return room;
    const float width = naturalWidth(widget);
    // A floating widget of fixed width may be wider than its room; others are cut to it.
    return widget.place.isFloating && widget.place.width > 0 ? width : std::min(width, room);
}

float WidgetLayout::heightOf(Widget& widget, float width, bool isLeast) const {
    const Vec2 margins = widget.place.margin.total() * scale, padding = widget.padding.total() * scale;
    if (widget.place.height > 0) return widget.place.height * scale + margins.y;
    // A filling child can give up all its height but not its margins.
    if (isLeast && widget.place.height == fill) return margins.y;

    widget.scale_ = scale;
    const float room = std::max(0.0f, width - margins.x - padding.x);
    const Widgets children = childrenOf(widget, false);
    // Only a row splits the width; otherwise each child may use the whole room.
    const auto widths =
        widget.flow == Flow::Row ? rowWidths(widget, children, room) : std::vector(children.size(), room);
    float height = widget.flow == Flow::Column ? gapsBetween(widget, children) : 0;
    for (size_t i = 0; i < children.size(); ++i) {
        const float childHeight = heightOf(*children[i], widthIn(*children[i], widths[i]), isLeast);
        height = widget.flow == Flow::Column ? height + childHeight : std::max(height, childHeight);
    }
    const float content = isLeast ? widget.leastContentHeight(room) : widget.contentSize(room).y;
    return std::max(height, content) + padding.y + margins.y;
}

/// In a row that is too narrow, the children that fit their content give way.
std::vector<float> WidgetLayout::rowWidths(const Widget& parent, const Widgets& children, float room) const {
    room -= gapsBetween(parent, children);
    std::vector<float> widths;
    float yielding = 0;
    for (Widget* child : children) {
        // Filling children start at 0 and get their width from `shareRest`, once the others are
        // settled.
        widths.push_back(child->place.width == fill ? 0 : naturalWidth(*child));
        if (child->place.width == fit) yielding += widths.back();
    }
    // With 300 of room, a fixed 100 and fitting children of 150 and 100, the excess is 50 and the
    // yielding width 250. Both shrink by the factor 0.8 to 120 and 80, which makes 300. The clamp
    // stops at 0 when the fixed widths alone are too much.
    if (const float excess = sum(widths) - room; excess > 0 && yielding > 0)
        for (size_t i = 0; i < children.size(); ++i)
            if (children[i]->place.width == fit) widths[i] *= std::max(0.0f, 1 - excess / yielding);
    shareRest(widths, children, &Place::width, room);
    return widths;
}

/// In a column that is too short, the children that fit their content give way, down to a line of each text.
std::vector<float> WidgetLayout::columnHeights(const Widget& parent, const Widgets& children, Vec2 room) const {
    room.y -= gapsBetween(parent, children);
    std::vector<float> heights;
    for (Widget* child : children)
        heights.push_back(child->place.height == fill ? 0 : naturalHeight(*child, widthIn(*child, room.x)));
    if (const float excess = sum(heights) - room.y; excess > 0) {
        std::vector<float> slack(children.size(), 0);
        // Slack is what a child can lose before it reaches its least height; fixed and filling
        // children have none.
        for (size_t i = 0; i < children.size(); ++i)
            if (children[i]->place.height == fit)
                slack[i] = std::max(0.0f, heights[i] - leastHeight(*children[i], widthIn(*children[i], room.x)));
        // Heights of 100 and 60 with least heights of 40 and 30 have 90 of slack; an excess of 30
        // takes a third of it, leaving 80 and 50. The floor of 1e-3 avoids dividing by zero, and
        // the cap at 1 leaves any further excess for `arrangeInFlow` to scroll.
        const float share = std::min(1.0f, excess / std::max(sum(slack), 1e-3f));
        for (size_t i = 0; i < children.size(); ++i) heights[i] -= slack[i] * share;
    }
    shareRest(heights, children, &Place::height, room.y);
    return heights;
}

float WidgetLayout::gapsBetween(const Widget& parent, const Widgets& children) const {
    // The test for empty matters because `size() - 1` is unsigned and would wrap to a huge number.
    return children.empty() ? 0 : float(children.size() - 1) * parent.gap * scale;
}

WidgetLayout::Widgets WidgetLayout::childrenOf(const Widget& parent, bool areFloating) const {
    Widgets children;
    for (const Transform* child = parent.transform().firstChild(); child; child = child->nextSibling()) {
        const SceneObject& object = child->object();
        // A hidden child is skipped unless it is the wanted widget or above it, so asking for a
        // hidden widget's rectangle can change its siblings' too.
        if (!object.isActiveSelf() && !leadsToWanted(object)) continue;
        if (Widget* widget = object.get<Widget>(); widget && widget->place.isFloating == areFloating)
            children.push_back(widget);
    }
    return children;
}

bool WidgetLayout::leadsToWanted(const SceneObject& object) const {
    // The climb starts at the wanted object itself, so that one counts as well; with none wanted
    // the answer is false.
    for (const SceneObject* at = wanted ? &wanted->object() : nullptr; at; at = at->parent())
        if (at == &object) return true;
    return false;
}

}  // namespace taltrove
