#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace taltrove {

class Renderer;

/// Points at which indirect light is measured: what bounces from the sun and the lamps, and what glowing things give
/// off. `ProbeLit` objects take it from the points nearest to them, among those of all enabled groups.
class LightProbeGroup : public Component {
public:
    /// Black where the scene has no probes. It changes smoothly from place to place.
    static Color lightAt(Vec3 place);
    /// Has the probes take in the light of a glowing object, while its renderer is enabled.
    static void setEmitter(Renderer& renderer, Color emission);

    std::vector<Vec3> positions;  // in its object's space

private:
    void onEnable() override;
    void onDisable() override;
};

/// Keeps "_ProbeLight" of its object's renderer at the indirect light where that is, for its shader to add.
class ProbeLit : public Component {
    void onLateFrame() override;
};

}  // namespace taltrove
