#pragma once

#include "engine/math/Curve.h"
#include "showcase/daytime/ObjectProperties.h"

namespace taltrove {

class Renderer;

/// Makes its object's renderer glow.
class MaterialProperties : public ObjectProperties {
public:
    std::optional<Gradient> _color;  ///< Over the time of day.
    float multiply = 0;

    void Setup() override;
    void Run() override;

private:
    Handle<Renderer> myRenderer;
};

}  // namespace taltrove
