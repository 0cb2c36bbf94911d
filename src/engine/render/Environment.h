#pragma once

#include "engine/math/Color.h"

namespace taltrove {

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct Fog {
    bool isOn = false;
    FogMode mode = FogMode::Exponential;
    Color color{0.76f, 0.84f, 0.92f, 1};  // also the horizon of the plain sky
    float density = 0.0012f;
    float start = 0;  // of linear fog, in metres
    float end = 300;
};

/// The light that comes from all around. Shiny surfaces mirror these colours too.
struct Ambient {
    bool isFlat = false;  // `sky` from every side
    Color sky{0.56f, 0.63f, 0.76f, 1};
    Color horizon{0.52f, 0.54f, 0.58f, 1};
    Color ground{0.38f, 0.35f, 0.31f, 1};
    float intensity = 1;

    /// Takes `color` for the light from above, and dims it towards the ground.
    void setFrom(const Color& color);
};

/// The air and light of the scene. Each scene starts with the defaults.
struct Environment {
    static Environment& current();

    Ambient ambient;
    Fog fog;
    Color zenith{0.27f, 0.49f, 0.85f, 1};  // the top of the plain sky
    float shadowDistance = 110;            // metres from the camera; 0: no shadows
    float bounce = 1;                      // scales every lamp's `Light::bounce`
    /// Has the first frame also prepare for the flashes, smoke and marks of play, so that the first shot does not
    /// stall.
    bool expectsAction = false;
};

}  // namespace taltrove
