/*
 * Paints a pressable image by the pointer's state and turns press and release into the three
 * actions, with `onRelease` fired before `onClick`.
 */
#include "engine/ui/Button.h"

#include "engine/ui/draw/ControlArt.h"

namespace taltrove {

void Button::paint(Painter& painter) {
    const art::State state = art::stateOf(isHovered(), isPressed());
    // A rounded or visible surface needs the ordinary painting, with the highlight laid over it.
    if (sprite && surface.radius == 0 && surface.color.a == 0)
        return art::pictureButton(painter, contentArea(), *sprite, tint, state);
    Image::paint(painter);
    art::highlight(painter, area(), surface.radius * scale(), state);
}

WidgetInfo Button::describe() const {
    return {"", true};
}

void Button::pointerPressed(const PointerEvent&) {
    fire(onPress);
}

void Button::pointerReleased(const PointerEvent&, bool isClick) {
    fire(onRelease);
    if (isClick) fire(onClick);
}

}  // namespace taltrove
