#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/Ui.h"
#include "engine/ui/Widget.h"

namespace taltrove {

/// The widgets that are shown, laid out as they are at this moment, from the bottom one to the top one.
/// It holds until the end of the frame.
class WidgetTree {
public:
    struct Node {
        Widget* widget;
        Rect visibleArea;
        Rect clip;
        bool isInteractive;
        size_t end;  ///< The nodes between this one and that index lie under it.
    };

    static void addCanvas(Canvas& canvas);
    static void removeCanvas(Canvas& canvas);
    /// Glides and flings the columns that scroll; once a frame.
    static void advanceScrolling(float seconds);

    WidgetTree();

    /// The top node at that point that takes the pointer, or none.
    const Node* nodeAt(Vec2 point) const;
    void paint(Painter& painter) const;

    void collectTexts(std::vector<std::string>& texts) const;
    void collectControls(std::vector<Ui::Control>& controls, std::vector<const Widget*>& owners) const;
    std::optional<Ui::ScrollHint> findScrolledOut(std::string_view caption) const;
    bool isScrolling() const;

private:
    void add(Widget& widget, const Rect& clip, bool isInteractive);
    void paint(Painter& painter, size_t index, float opacity) const;
    std::string firstCaptionUnder(size_t index) const;
    int notchesToControl(size_t column, std::string_view caption) const;

    std::vector<Node> nodes;
};

}  // namespace taltrove
