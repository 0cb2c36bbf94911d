#pragma once

#include "engine/scene/Component.h"

namespace taltrove {

class Camera;

/// Keeps the top face of its object turned to the sky's camera.
class QdBillboard : public Component {
public:
    Handle<Camera> mainCamera2;

private:
    void onStart() override;
    void onPhysicsStep() override;
};

}  // namespace taltrove
