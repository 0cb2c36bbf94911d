#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace taltrove {

/// While `colorCheck` is on, the dome and the ambient light take these colours instead of the phases'.
class QdChangeSkyColors : public Component {
public:
    bool colorCheck = false;
    float blendTime = 1;  ///< The share of the remaining way that the dome covers in a physics step.
    Color topColor = colors::clear, bottomColor = colors::clear, ambientColor = colors::clear;

private:
    void onPhysicsStep() override;
};

}  // namespace taltrove
