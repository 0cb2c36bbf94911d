/*
 * Traces the chosen face of the block's box again on each frame, so a changed face number or box
 * choice shows at once.
 */
#include "location/QdItemDebug.h"

#include "editor/QdBox.h"
#include "engine/render/LineRenderer.h"

namespace taltrove {

void QdItemDebug::onFrame() {
    if (!DbgPoligLineObj) return;
    const bool isFace = showPlane >= 0 && showPlane < QdBox::faceCount;
    // Switched before the early return, so a number such as 6 hides the old outline.
    DbgPoligLineObj->setActive(isFace);
    LineRenderer* line = DbgPoligLineObj->get<LineRenderer>();
    if (!isFace || !line) return;

    const QdBox box(object());
    const QdBoxPlane face = box.GetPlane(showPlane);
    const Quad& corners = isShowColaider ? face.vertC : face.vert;
    // The first corner is repeated to close the outline.
    line->points = {corners[0], corners[1], corners[2], corners[3], corners[0]};
}

}  // namespace taltrove
