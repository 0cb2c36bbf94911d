#pragma once

#include "engine/scene/Component.h"

namespace taltrove {

class QdAvatarForViewCamera;

/// Keeps an arrowhead just ahead of whoever the player controls, and shows it in the top view only.
class PlayerMarker : public Component {
public:
    Handle<QdAvatarForViewCamera> arrowhead;  ///< A child.

private:
    void onLateFrame() override;
};

}  // namespace taltrove
