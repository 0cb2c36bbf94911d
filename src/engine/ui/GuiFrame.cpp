/*
 * Keeps the immediate controls of a GUI pass, places them in the window, paints them and finds the
 * one under a point. `begin` saves the sheets and empties the list, `add` fills it in the order of
 * calls, and `end` moves modal items to the back of the list. Painting runs forward and searching
 * backward, so both agree on what lies on top.
 */
#include "engine/ui/GuiFrame.h"

#include <ranges>

#include "engine/ui/PointerRouter.h"
#include "engine/ui/draw/ControlArt.h"
#include "engine/ui/text/TextBlock.h"

namespace taltrove {
namespace {

using Kind = GuiId::Kind;

bool isBarePicture(const GuiItem& item) {
    return item.content.image && item.content.text.empty() && item.style.surface.color.a == 0;
}

/// Unlike a box, a label covers no more than its text needs.
Rect plateOfLabel(const GuiItem& label, const Rect& room) {
    const TextBlock block = TextBlock::fitInto(label.content.text, label.style.text, room.size());
    // The alignment is a share of the free room: with 100 pixels of room, a text 60 wide and a
    // share of 0.5, the plate starts 20 pixels in.
    const Vec2 corner = room.min() + (room.size() - block.extent()) * label.style.text.align;
    // Negative insets widen the plate: at a text size of 20, by 12 pixels at each side and 4 above
    // and below.
    return rects::inset(Rect::from(corner, block.extent()), {-0.6f * block.size, -0.2f * block.size});
}

void paintContent(Painter& painter, const GuiItem& item, Rect room) {
    if (item.content.image) {
        // Beside a text the picture keeps to a square: in a room of 200 by 40 it is 40 wide, and
        // the text starts at 48.
        const float width = item.content.text.empty() ? room.width : std::min(room.width, room.height);
        painter.sprite({room.x, room.y, width, room.height}, *item.content.image);
        room = rects::inset(room, {width * 1.2f, 0, 0, 0});
    }
    painter.text(room, item.content.text, item.style.text);
}

void paintToggle(Painter& painter, const GuiItem& item, art::State state) {
    // With an area 40 high and a text size of 20, the track is 26 high and 46.8 wide, and the text
    // starts at 58.5.
    const Vec2 size = Vec2(1.8f, 1) * std::min(item.area.height, item.style.text.size * 1.3f);
    art::switchTrack(painter, rects::placed(item.area, size, anchor::left), item.value, state);
    paintContent(painter, item, rects::inset(item.area, {size.x * 1.25f, 0, 0, 0}));
}

void paintItem(Painter& painter, const GuiItem& item) {
    const PointerRouter& pointer = PointerRouter::current();
    const art::State state =
        item.isControl() ? art::stateOf(pointer.hovered().is(item.id), pointer.pressOn(item.id)) : art::State::Idle;
    const Rect room = rects::inset(item.area, item.style.padding);
    if (item.id.kind == Kind::Sheet) return item.id.sheet->paintBar(painter);
    if (item.id.kind == Kind::Slider) return art::slider(painter, item.travel(), item.value, item.thumbSize(), state);
    if (item.id.kind == Kind::Toggle) return paintToggle(painter, item, state);
    if (isBarePicture(item)) return art::pictureButton(painter, room, *item.content.image, theme::white, state);
    // Leaves before the surface is painted, as a label without content would still get a plate.
    if (item.id.kind == Kind::Label && item.content.text.empty() && !item.content.image) return;

    painter.surface(item.id.kind == Kind::Label ? plateOfLabel(item, room) : item.area, item.style.surface);
    art::highlight(painter, item.area, item.style.surface.radius, state);
    paintContent(painter, item, room);
}

}  // namespace

Rect GuiItem::reach() const {
    // A thumb taller than its bar reacts over its full height: a bar 10 high with a thumb of 30 is
    // inset by -10, which makes it 30 high. The `min` keeps a small thumb from shrinking the area.
    if (id.kind == Kind::Slider) return area.inset(std::min(0.0f, (area.height - thumbSize()) / 2)).clippedTo(clip());
    // Button pictures are square; asking a texture for its size would paint it, also in runs that draw nothing.
    const bool isSquare = id.kind == Kind::Button && isBarePicture(*this);
    return (isSquare ? Rect::around(area.center(), Vec2(std::min(area.width, area.height))) : area).clippedTo(clip());
}

Rect GuiItem::clip() const {
    return id.sheet ? id.sheet->viewport() : rects::everywhere;
}

float GuiItem::thumbSize() const {
    return style.fixedHeight > 0 ? style.fixedHeight * 0.75f : area.height;
}

Rect GuiItem::travel() const {
    return rects::inset(area, {thumbSize() / 2, 0});
}

bool GuiItem::isControl() const {
    return id.kind == Kind::Button || id.kind == Kind::Toggle || id.kind == Kind::Slider;
}

GuiFrame& GuiFrame::current() {
    static GuiFrame frame;
    return frame;
}

void GuiFrame::begin() {
    // Must run before the items go, since their ids hold the sheets. A viewport that is left out
    // for a whole pass loses its sheet, and with it the scrolling.
    lastSheets.clear();
    for (const GuiItem& item : items_)
        if (item.id.kind == Kind::Sheet) lastSheets.push_back(item.id.sheet);
    items_.clear();
}

void GuiFrame::end() {
    const auto isOrdinary = [](const GuiItem& item) { return !item.id.isModal; };
    // The order of calls is the order of layers, so the partition has to be stable. `hasModal`
    // looks at the last item alone and relies on modal items being there.
    if (!std::ranges::is_partitioned(items_, isOrdinary)) std::ranges::stable_partition(items_, isOrdinary);
}

GuiItem& GuiFrame::add(Kind kind, const Rect& rect, const GuiContent& content, const GuiStyle& style) {
    const bool scrolls = openSheet && kind != Kind::Sheet;
    // From the sheet to the window: in a viewport at (50, 100) scrolled by 30, a control at (0,
    // 80) lies at (50, 150). The id keeps the caller's rectangle and so stays the same while the
    // sheet scrolls.
    const Rect area = scrolls ? rect.moved(openSheet->viewport().min() - Vec2(0, openSheet->offset())) : rect;
    return items_.emplace_back(GuiItem{{kind, rect, openSheet, isModalOpen}, area, content, style});
}

std::shared_ptr<Scroller> GuiFrame::sheetAt(const Rect& viewport) const {
    for (const auto& sheet : lastSheets)
        if (sheet->viewport() == viewport) return sheet;
    return std::make_shared<Scroller>();
}

const GuiItem* GuiFrame::itemAt(Vec2 point) const {
    // The last item painted lies on top, so it is asked first. Labels are passed over, and the
    // press meets what is under them.
    for (const GuiItem& item : items_ | std::views::reverse)
        if (item.id.kind != Kind::Label && item.reach().contains(point)) return &item;
    return nullptr;
}

std::optional<Ui::ScrollHint> GuiFrame::findScrolledOut(std::string_view caption) const {
    for (const GuiItem& item : items_ | std::views::reverse) {
        if (!item.id.sheet || !Ui::Control{item.content.text, item.content.tooltip, ""}.isCalled(caption)) continue;
        // An item that needs no notches is passed over, so the answer is empty both for a caption
        // in view and for one that is not found.
        if (const int notches = item.id.sheet->notchesToReveal(item.id.rect.y, item.id.rect.max().y))
            return Ui::ScrollHint{item.clip().center(), notches};
    }
    return std::nullopt;
}

void GuiFrame::paint(Painter& painter) const {
    for (const GuiItem& item : items_) {
        painter.clip = item.clip();
        if (!item.area.clippedTo(painter.clip).isEmpty()) paintItem(painter, item);
    }
    // The clip stays in the painter and would cut whatever is painted next.
    painter.clip = rects::everywhere;
}

}  // namespace taltrove
