#pragma once

#include "engine/scene/Component.h"

namespace taltrove {

/// The wind that moves every material with `sway`, along its object's z axis. Without one a light breeze blows.
class WindZone : public Component {
public:
    /// The zone enabled last, if it still is.
    static WindZone* active();

    float strength = 0.5f;
    float turbulence = 0.25f;

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace taltrove
