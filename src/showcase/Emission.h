#pragma once

#include "engine/render/LightProbes.h"
#include "engine/render/Renderer.h"

namespace taltrove {

/// Makes one renderer shine, without touching its material, and lets it light its surroundings.
inline void setEmission(Renderer& renderer, Color color) {
    renderer.properties.set("_EmissionColor", color);
    LightProbeGroup::setEmitter(renderer, color);
}

}  // namespace taltrove
