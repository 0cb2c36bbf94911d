/*
 * Gives a renderer an emission that follows the time of day, dimmed where a mirrored dimmer
 * applies.
 */
#include "showcase/daytime/MaterialProperties.h"

#include "showcase/Diagnostics.h"
#include "showcase/Emission.h"

namespace taltrove {

void MaterialProperties::Setup() {
    myRenderer = get<Renderer>();
    if (!myRenderer) Log::warning("No renderer found, must be on objects with a mesh renderer/material");
}

void MaterialProperties::Run() {
    logIf(debugLogness, "Run");
    // Without a gradient, the emission is left untouched.
    if (!_color) return;
    Color color = _color->at(time);
    if (const std::optional<float> dimmer = mirroredDimmer()) {
        logIf(debugLogness, "MaterialProperties: {}:{} --- {}", time, logText(color), *dimmer);
        // A dimmer of 0.25 leaves a quarter of the colour, and 0 leaves black.
        color = blend(colors::black, color, *dimmer);
        logIf(debugLogness, "MaterialProperties Mirror: {}:{} --- {}", time, logText(color), *dimmer);
    }
    // `Setup` only warns about a missing renderer, so it has to be checked here.
    if (!myRenderer) return;
    logIf(debugLogness, "Set Material Property: {}", logText(color * multiply));
    setEmission(*myRenderer, color * multiply);
}

}  // namespace taltrove
