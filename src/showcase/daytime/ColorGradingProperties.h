#pragma once

#include "engine/math/Curve.h"
#include "showcase/daytime/ObjectProperties.h"

namespace taltrove {

class ToneMapper;

/// Sets the exposure of the tone mapper on its object.
class ColorGradingProperties : public ObjectProperties {
public:
    Handle<ToneMapper> toneEffect;
    std::optional<Gradient> exposure;  ///< Its red, over the time of day, chooses from `exposure2`.
    Vec2 exposure2{1, 2};
    float crossFade = 0;  ///< Towards white at -1 and black at 1.

    void Run() override;
    void UpdateTone(float timeIn);

private:
    void onWake() override;
};

}  // namespace taltrove
