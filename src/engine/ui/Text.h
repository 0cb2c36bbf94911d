#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace taltrove {

/// Shows UTF-8 text, which may hold line breaks.
class Text : public Widget {
public:
    std::string text;
    TextStyle style;
    bool mutesLaterLines = false;  ///< What follows the first line break reads as a subtitle.

private:
    Vec2 contentSize(float availableWidth) override;
    /// One line, which the painter sets smaller or cuts.
    float leastContentHeight(float availableWidth) override;
    void paint(Painter& painter) override;
    WidgetInfo describe() const override { return {text}; }
};

}  // namespace taltrove
