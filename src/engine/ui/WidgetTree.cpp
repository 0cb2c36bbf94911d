/*
 * Flattens the shown widgets into a list of nodes that painting, hit tests and tool queries share.
 * The constructor sorts the root canvases by depth, lays each out and adds its widgets parent
 * first, so a later node lies on top of an earlier one. Each node's `end` marks where its subtree
 * stops, which lets loops skip or stay within a subtree. Nodes hold plain pointers and the
 * rectangles of that moment, so a tree is meant to be built, used and dropped, while the list of
 * canvases lasts between trees.
 */
#include "engine/ui/WidgetTree.h"

#include <ranges>

#include "engine/host/Screen.h"
#include "engine/ui/ListView.h"
#include "engine/ui/WidgetLayout.h"
#include "engine/ui/draw/Painter.h"

namespace taltrove {
namespace {

constexpr float disabledOpacity = 0.4f;

std::vector<Handle<Canvas>> shownCanvases;

bool isRoot(const Canvas& canvas) {
    const SceneObject* parent = canvas.object().parent();
    // A canvas below another widget is reached through that widget's tree; as a root too it would
    // be added twice.
    return !parent || !parent->get<Widget>();
}

}  // namespace

void WidgetTree::addCanvas(Canvas& canvas) {
    shownCanvases.emplace_back(canvas);
}

void WidgetTree::removeCanvas(Canvas& canvas) {
    // Handles whose canvas is gone are swept out along the way.
    std::erase_if(shownCanvases, [&](const Handle<Canvas>& shown) { return !shown || shown.get() == &canvas; });
}

void WidgetTree::advanceScrolling(float seconds) {
    // Loops over a copy, so a change to the list meanwhile can't upset the iteration.
    for (const Handle<Canvas>& canvas : std::vector(shownCanvases))
        if (canvas && isRoot(*canvas))
            for (Widget* widget : canvas->object().getAllBelow<Widget>())
                if (widget->overflow.isMoving()) widget->overflow.advance(seconds);
}

WidgetTree::WidgetTree() {
    std::vector<Canvas*> roots;
    for (const Handle<Canvas>& canvas : shownCanvases)
        if (canvas && isRoot(*canvas)) roots.push_back(canvas.get());
    // Stable, so among canvases of equal depth the one enabled later lies on top.
    std::ranges::stable_sort(roots, {}, &Canvas::depth);
    for (Canvas* root : roots) {
        // The layout must come first, since `add` reads the areas it sets.
        WidgetLayout::run(*root);
        add(*root, Rect::from({0, 0}, Screen::size()), true);
    }
}

void WidgetTree::add(Widget& widget, const Rect& clip, bool isInteractive) {
    // An index rather than a reference, because the recursion grows `nodes` and may move its
    // elements.
    const size_t index = nodes.size();
    const Rect visibleArea = widget.area().clippedTo(clip);
    isInteractive = isInteractive && widget.isInteractive;
    nodes.push_back({&widget, visibleArea, clip, isInteractive, 0});
    for (const Transform* child = widget.transform().firstChild(); child; child = child->nextSibling())
        if (Widget* inner = child->object().isActiveSelf() ? child->object().get<Widget>() : nullptr)
            if (inner->isEnabled()) add(*inner, widget.clipsChildren() ? visibleArea : clip, isInteractive);
    // A root with children A and B, where A has one child, is stored as root, A, A's child, B with
    // the ends 4, 3, 3, 4.
    nodes[index].end = nodes.size();
}

const WidgetTree::Node* WidgetTree::nodeAt(Vec2 point) const {
    // From back to front, so the topmost widget that takes the pointer is found first.
    for (const Node& node : nodes | std::views::reverse)
        if (node.widget->takesPointer && node.visibleArea.contains(point)) return &node;
    return nullptr;
}

void WidgetTree::paint(Painter& painter) const {
    // Jumps from root to root. The cast holds because the constructor adds nothing but canvases at
    // this level.
    for (size_t root = 0; root < nodes.size(); root = nodes[root].end)
        paint(painter, root, static_cast<const Canvas*>(nodes[root].widget)->opacity);
    // Undone for whatever is painted next with the same painter.
    painter.clip = rects::everywhere;
    painter.opacity = 1;
}

void WidgetTree::paint(Painter& painter, size_t index, float opacity) const {
    const Node& node = nodes[index];
    const auto enter = [&] {
        painter.clip = node.clip;
        // Children are handed the plain `opacity`, so disabled widgets inside disabled ones fade
        // once: a canvas at 0.5 shows them at 0.5 * 0.4 = 0.2 at any depth.
        painter.opacity = node.isInteractive ? opacity : opacity * disabledOpacity;
    };
    enter();
    if (!node.visibleArea.isEmpty()) node.widget->paint(painter);
    // Children are visited even if the widget itself is out of view, as they may stick out of a
    // parent that doesn't clip them.
    for (size_t child = index + 1; child < node.end; child = nodes[child].end) paint(painter, child, opacity);
    // The children left their own clip and opacity in the painter.
    enter();
    node.widget->paintOverChildren(painter);
}

void WidgetTree::collectTexts(std::vector<std::string>& texts) const {
    for (const Node& node : nodes)
        if (WidgetInfo info = node.widget->describe(); !info.caption.empty() && !node.visibleArea.isEmpty())
            texts.push_back(std::move(info.caption));
}

void WidgetTree::collectControls(std::vector<Ui::Control>& controls, std::vector<const Widget*>& owners) const {
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Widget& widget = *nodes[i].widget;
        const bool isControl = widget.describe().isControl || widget.get<PointerListener>();
        // Disabled controls are listed too; only those with nothing in view are left out.
        if (!isControl || nodes[i].visibleArea.isEmpty()) continue;
        controls.push_back({firstCaptionUnder(i), widget.tooltip, widget.name(), nodes[i].visibleArea});
        owners.push_back(&widget);
    }
}

std::string WidgetTree::firstCaptionUnder(size_t index) const {
    // Starts with the widget itself, then goes through its subtree. A `Toggle` has an empty
    // caption of its own and so takes that of its label.
    for (size_t i = index; i < nodes[index].end; ++i)
        if (WidgetInfo info = nodes[i].widget->describe(); !info.caption.empty()) return info.caption;
    return {};
}

std::optional<Ui::ScrollHint> WidgetTree::findScrolledOut(std::string_view caption) const {
    for (size_t i = nodes.size(); i-- > 0;) {
        const Node& node = nodes[i];
        if (auto* list = dynamic_cast<ListView*>(node.widget)) {
            // Zero notches means there is nothing to turn here, and the search goes on with lower
            // nodes.
            if (const int notches = list->notchesToCaption(caption))
                return Ui::ScrollHint{node.visibleArea.center(), notches};
        } else if (node.widget->overflow.canScroll()) {
            if (const int notches = notchesToControl(i, caption))
                return Ui::ScrollHint{node.visibleArea.center(), notches};
        }
    }
    return std::nullopt;
}

/// The notches that bring the first control with that caption under a scrolling column into view.
int WidgetTree::notchesToControl(size_t column, std::string_view caption) const {
    const Scroller& scroller = nodes[column].widget->overflow;
    // Where the content would start on screen, scrolled part included. With the viewport at 100
    // and an offset of 40 it is 60, so a control at 460 lies 400 into the content.
    const float top = scroller.viewport().y - scroller.offset();
    for (size_t i = column + 1; i < nodes[column].end; ++i) {
        const Widget& widget = *nodes[i].widget;
        if (!widget.describe().isControl && !widget.get<PointerListener>()) continue;
        if (!Ui::Control{firstCaptionUnder(i), widget.tooltip, widget.name()}.isCalled(caption)) continue;
        // The first match decides, even if it is in view already and needs no notches.
        return scroller.notchesToReveal(widget.area().y - top, widget.area().y + widget.area().height - top);
    }
    return 0;
}

bool WidgetTree::isScrolling() const {
    return std::ranges::any_of(nodes, [](const Node& node) {
        const auto* list = dynamic_cast<const ListView*>(node.widget);
        // A list glides with a scroller of its own, apart from the `overflow` that each widget
        // has.
        return (list && list->scroller.isMoving()) || node.widget->overflow.isMoving();
    });
}

}  // namespace taltrove
