#pragma once

#include <string>
#include <vector>

#include "engine/ui/Widget.h"

namespace taltrove {

/// Chooses one of several texts from a list that opens under it. The index always lies inside the options.
class Dropdown : public Widget {
public:
    Dropdown() { takesPointer = true; }

    Action onChange;

    const std::vector<std::string>& options() const { return options_; }
    void setOptions(std::vector<std::string> options);
    int index() const { return index_; }
    /// Fires `onChange` when the index comes out different.
    void setIndex(int index);

private:
    void paint(Painter& painter) override;
    WidgetInfo describe() const override;
    void pointerReleased(const PointerEvent&, bool isClick) override;
    void onGui() override;
    void onDisable() override { isOpen = false; }
    Rect listArea(float listHeight) const;

    std::vector<std::string> options_;
    int index_ = 0;
    bool isOpen = false;
    Vec2 scrollPosition{0, 0};
};

}  // namespace taltrove
