#pragma once

#include "engine/scene/Component.h"

namespace taltrove {

class MeshRenderer;

/// The arrowhead that marks the player from above. In the top view it keeps its size on the screen.
class QdAvatarForViewCamera : public Component {
public:
    float width = 1;
    float height = 1;
    float miniMapScale = 4;
    Handle<MeshRenderer> Mrend;
    Vec3 curScale{1};

private:
    void onStart() override;
    void onFrame() override;
};

}  // namespace taltrove
