/*
 * Hangs the dragged object from `canvas` at the first real movement, and from its former parent
 * again on release.
 */
#include "showcase/keys/Markers.h"

#include "engine/host/Log.h"
#include "engine/ui/Widget.h"

namespace taltrove {

void SetTreeBehaviour::onPointerDrag(const PointerEvent& event) {
    // Otherwise a press that never moves could start a drag, and its release would not count as a
    // click.
    if (event.movement == Vec2{0}) return;
    if (!std::exchange(isDragged, true)) {
        old = transform().parent();
        transform().setParent(canvas.get());
        Log::info("Drag start");
    }
    if (Widget* widget = get<Widget>()) widget->setScreenCentre(event.position);
}

void SetTreeBehaviour::onPointerUp(const PointerEvent&) {
    if (!std::exchange(isDragged, false)) return Log::info("Pointer click");
    transform().setParent(old.get());
}

}  // namespace taltrove
