/*
 * Paints the widget first and then the sprite, if any, over it.
 */
#include "engine/ui/Image.h"

#include "engine/ui/draw/Painter.h"

namespace taltrove {

void Image::paint(Painter& painter) {
    Widget::paint(painter);
    if (sprite) painter.sprite(contentArea(), *sprite, tint, isStretched);
}

}  // namespace taltrove
