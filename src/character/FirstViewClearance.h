#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace taltrove {

class Renderer;
class vok_zel_CharecterType;

/// While the player looks through a character's eyes, keeps its head out of the picture (the shadow stays), and its
/// eyes, arms and gun out of the walls that they reach into.
class FirstViewClearance : public Component {
public:
    Handle<vok_zel_CharecterType> view;
    std::vector<Handle<Renderer>> inTheWay;

private:
    void onLateFrame() override;

    void gatherForeground(bool isLookedThrough);
    void keepOutOfWalls(Transform& pivot) const;

    std::vector<Handle<Renderer>> foreground;
};

}  // namespace taltrove
