#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace taltrove {

class Renderer;
class vok_zel_CharecterType;

/// Keeps a character's head out of the picture while the player looks through its eyes. The shadow stays.
class FirstViewClearance : public Component {
public:
    Handle<vok_zel_CharecterType> view;
    std::vector<Handle<Renderer>> inTheWay;

private:
    void onLateFrame() override;
};

}  // namespace taltrove
