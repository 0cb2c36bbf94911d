/*
 * Shows a list with row objects for the items in view alone, and gives the rows that scroll out to
 * other items. In each late frame `onLateFrame` sets the scroller's geometry, carries out a
 * pending `reveal`, advances the scrolling and works out which items are visible; `showItems` then
 * binds and places their rows. An `itemIndex` of -1 marks a row as spare, and `spareRow` creates a
 * new one only when none is left.
 */
#include "engine/ui/ListView.h"

#include "engine/scene/Clock.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/draw/Painter.h"

namespace taltrove {
namespace {

constexpr float scrollBarWidth = 20;
constexpr float emptyNoticeDelay = 0.2f;  // Lists fill a moment after they appear.

}  // namespace

SceneObject* ViewsHolder::childAt(std::string_view path) const {
    if (!root || path.empty()) return root.get();
    const Transform* child = root->transform().find(path);
    if (!child) child = root->transform().findBelow(path);  // Rows may group their widgets for layout.
    return child ? &child->object() : nullptr;
}

void ListView::refreshRows() {
    // Only a mark: the rows are bound again in the next late frame, so several calls in one frame
    // cost no more than one.
    areRowsStale = true;
}

void ListView::reveal(int itemIndex) {
    itemToReveal = itemIndex;
}

std::vector<ViewsHolder*> ListView::boundRows() const {
    std::vector<ViewsHolder*> bound;
    // The list may have become shorter since the rows were bound, hence the upper bound.
    for (const auto& row : *rows)
        if (row->itemIndex >= 0 && row->itemIndex < itemCount()) bound.push_back(row.get());
    return bound;
}

void ListView::onLateFrame() {
    updateEmptyNotice();
    if (!rowTemplate) return;
    rect();  // Brings the area up to date.
    const int columns = columnCount();
    const float pitch = (rowHeight + gap) * scale();
    // Adding `columns - 1` rounds up to whole lines: seven items in three columns give index 9,
    // the top of a fourth line, and so the height of three. The gap after the last line is taken
    // off.
    scroller.setGeometry(contentArea(), rowTop(itemCount() + columns - 1) - gap * scale(), scrollBarWidth * scale());
    // An index past the end stays pending until the list has grown that far.
    if (itemToReveal >= 0 && itemToReveal < itemCount()) {
        const float top = rowTop(std::exchange(itemToReveal, -1));
        // Scrolls no further than needed: a row above the view goes to its top, one below to its
        // bottom. With a view 300 high and a row of 50 at 600, an offset of 0 becomes 350 and one
        // of 700 becomes 600.
        scroller.jumpTo(std::min(top, std::max(scroller.offset(), top + rowHeight * scale() - contentArea().height)));
    }
    scroller.advance(Clock::realDelta());

    const int firstLine = int(scroller.offset() / pitch);
    const int lastLine = int((scroller.offset() + contentArea().height) / pitch);
    showItems(firstLine * columns, std::min(itemCount(), (lastLine + 1) * columns) - 1);
}

void ListView::paintOverChildren(Painter& painter) {
    scroller.paintBar(painter);
}

int ListView::columnCount() const {
    if (minCellWidth <= 0) return 1;
    // The last column needs no gap, so one is added to the width: 500 units, cells of 100 and a
    // gap of 10 give 490 / 110, which is 4. The bar's width is taken off even while it is hidden,
    // so its coming does not change the columns.
    return std::max(1, int((contentArea().width / scale() - scrollBarWidth + gap) / (minCellWidth + gap)));
}

float ListView::barWidth() const {
    return scroller.canScroll() ? scrollBarWidth : 0;
}

float ListView::rowTop(int itemIndex) const {
    return float(itemIndex / columnCount()) * (rowHeight + gap) * scale();
}

void ListView::showItems(int first, int last) {
    const bool rebinds = std::exchange(areRowsStale, false);
    // Rows out of range are freed first, so that the loop below can use them again before it
    // creates more.
    for (const auto& row : *rows)
        if (row->itemIndex < first || row->itemIndex > last) row->itemIndex = -1;
    for (int item = first; item <= last; ++item) {
        const auto bound = std::ranges::find(*rows, item, &ViewsHolder::itemIndex);
        const bool isNew = bound == rows->end();
        ViewsHolder& row = isNew ? spareRow(item) : **bound;
        // A row that keeps its item is left as it is unless `refreshRows` was called.
        if (isNew || rebinds) bindRow(row);
        placeRow(row);
    }
    for (const auto& row : *rows) row->root->setActive(row->itemIndex >= 0);
}

ViewsHolder& ListView::spareRow(int itemIndex) {
    auto spare = std::ranges::find(*rows, -1, &ViewsHolder::itemIndex);
    if (spare == rows->end()) {
        spare = rows->insert(spare, CreateViewsHolder(itemIndex));
        (*spare)->root = rowTemplate->copyInto(object());
        (*spare)->root->setActive(true);
        (*spare)->CollectViews();
    }
    (*spare)->itemIndex = itemIndex;
    return **spare;
}

void ListView::placeRow(ViewsHolder& row) const {
    Widget* widget = row.root->get<Widget>();
    if (!widget) return;
    const int columns = columnCount();
    const float pitch = (contentArea().width / scale() - barWidth() + gap) / float(columns);
    // Rounded in pixels, before the scale is divided out, so that rows scroll by whole pixels.
    const float top = std::round(rowTop(row.itemIndex) - scroller.offset()) / scale();
    widget->place = {.width = std::max(1.0f, pitch - gap),
                     .height = rowHeight,
                     .anchor = anchor::topLeft,
                     .offset = {padding.left + float(row.itemIndex % columns) * pitch, padding.top + top},
                     .isFloating = true};
}

void ListView::updateEmptyNotice() {
    // A single item sets the time back to 0, so the notice waits for 0.2 seconds of emptiness
    // without a break.
    emptySeconds = itemCount() == 0 ? emptySeconds + Clock::realDelta() : 0;
    if (emptyNotice) emptyNotice->show(emptySeconds > emptyNoticeDelay);
}

/// Reads the items through a row that is not in use, and leaves that hidden again.
int ListView::notchesToCaption(std::string_view caption) {
    if (!rowTemplate || itemCount() == 0) return 0;
    ViewsHolder& probe = spareRow(0);
    const auto isWanted = [&](const Text* text) { return Ui::Control{text->text, "", ""}.isCalled(caption); };
    int notches = 0;
    for (; probe.itemIndex < itemCount(); ++probe.itemIndex) {
        bindRow(probe);
        if (std::ranges::none_of(probe.root->getAllBelow<Text>(Search::IncludeInactive), isWanted)) continue;
        // The first item with the caption decides; 0 also stands for a caption that no item has.
        notches = scroller.notchesToReveal(rowTop(probe.itemIndex), rowTop(probe.itemIndex) + rowHeight * scale());
        break;
    }
    probe.itemIndex = -1;
    probe.root->setActive(false);
    return notches;
}

}  // namespace taltrove
