#pragma once

#include "content/builtin/kit/Plot.h"

/// Turrets, pop-up targets and carousels, with settings of their own in place of a preset.
namespace taltrove::builtin {

/// A turret sweeps 30 degrees to either side, and points straight ahead every four seconds.
struct Volley {
    int balls;
    float firstAfter;  ///< Seconds.
    float every;
    Vec2 speeds;  ///< The least and the most, in metres a second.
};
/// It throws along the plot's heading. Its balls grow with it, from 32 cm.
void turret(const Plot& plot, thing::Key key, float scale, const Volley& volley);

/// Seconds.
struct Rhythm {
    float firstAfter;
    float up;
    float down;
};
/// Rising and falling each take a quarter of a second.
void popUp(const Plot& plot, look::Name face, float scale, const Rhythm& rhythm);

/// A carousel cube, turning clockwise if positive. Returns its turning top.
Plot turntable(const Plot& plot, float degreesPerSecond, float scale = 1);

}  // namespace taltrove::builtin
