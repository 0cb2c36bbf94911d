#pragma once

#include "engine/scene/Component.h"

namespace taltrove {

/// Outlines one face of its block's snapping box, for checking a new block's box data.
class QdItemDebug : public Component {
public:
    Handle<SceneObject> DbgPoligLineObj;  ///< Carries the line.
    int showPlane = -1;                   ///< The face, 0 to 5; any other number hides the line.
    bool isShowColaider = true;           ///< The face of the full box, rather than of the block's real shape.

private:
    void onFrame() override;
};

}  // namespace taltrove
