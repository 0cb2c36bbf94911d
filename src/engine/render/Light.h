#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace taltrove {

enum class LightKind { Sun, Point, Spot };

/// A sun or a spot shines along its object's z axis. Of several suns the brightest lights and shadows the scene, and
/// the others add to the ambient light. Each object takes the few lamps that matter most to it.
class Light : public Component {
public:
    /// The enabled lights.
    static const std::vector<Light*>& all();

    LightKind kind = LightKind::Point;
    Color color{1, 1, 1, 1};
    float intensity = 1;
    float range = 10;          // metres at which a lamp's light ends
    float spotAngle = 60;      // degrees across the whole cone
    bool castsShadows = true;  // suns only
    float shadowStrength = 1;
    float bounce = 1;  // scales the share of a lamp's light that also reaches faces turned away from it

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace taltrove
