/*
 * Measures and draws a text, both with the style scaled to the pixels of the latest layout.
 */
#include "engine/ui/Text.h"

#include "engine/ui/draw/Painter.h"
#include "engine/ui/text/TextBlock.h"

namespace taltrove {

Vec2 Text::contentSize(float availableWidth) {
    return TextBlock::flow(text, style.scaled(scale()), availableWidth).extent();
}

float Text::leastContentHeight(float availableWidth) {
    const TextBlock block = TextBlock::flow(text, style.scaled(scale()), availableWidth);
    // A block lower than one line keeps its own height, so the least never exceeds the full
    // height.
    return std::min(block.extent().y, block.lineHeight());
}

void Text::paint(Painter& painter) {
    Widget::paint(painter);
    painter.text(contentArea(), text, style.scaled(scale()), mutesLaterLines);
}

}  // namespace taltrove
