#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/Gui.h"
#include "engine/ui/Scroller.h"
#include "engine/ui/Ui.h"

namespace taltrove {

/// What tells an immediate control from the others, from frame to frame.
struct GuiId {
    enum class Kind { Label, Box, Button, Toggle, Slider, Sheet, Veil };

    Kind kind = Kind::Label;
    Rect rect{};                        ///< As the caller gave it.
    std::shared_ptr<Scroller> sheet{};  ///< The scroll view that it lies in, or is.
    bool isModal = false;

    bool operator==(const GuiId&) const = default;
};

/// One recorded immediate control.
struct GuiItem {
    GuiId id;
    Rect area{};  ///< In the window.
    GuiContent content{};
    GuiStyle style{};
    float value = 0;  ///< A slider's share, or a toggle's state.

    /// Where it reacts to the pointer, if it is not scrolled out of view.
    Rect reach() const;
    Rect clip() const;
    /// A slider's thumb size, and the stretch that the thumb's centre runs along.
    float thumbSize() const;
    Rect travel() const;
    bool isControl() const;
};

/// The immediate controls of the last GUI pass: what is drawn, and what the next frame's presses meet.
class GuiFrame {
public:
    static GuiFrame& current();

    void begin();
    void end();
    /// Records a control of the open scroll view and layer. The reference holds until the next one is added.
    GuiItem& add(GuiId::Kind kind, const Rect& rect, const GuiContent& content, const GuiStyle& style);
    /// The scroll view that had this viewport in the last pass, or a new one.
    std::shared_ptr<Scroller> sheetAt(const Rect& viewport) const;

    std::shared_ptr<Scroller> openSheet;
    bool isModalOpen = false;

    const std::vector<GuiItem>& items() const { return items_; }
    const GuiItem* itemAt(Vec2 point) const;
    bool hasModal() const { return !items_.empty() && items_.back().id.isModal; }
    std::optional<Ui::ScrollHint> findScrolledOut(std::string_view caption) const;
    void paint(Painter& painter) const;

private:
    std::vector<GuiItem> items_;
    std::vector<std::shared_ptr<Scroller>> lastSheets;
};

}  // namespace taltrove
