#pragma once

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace taltrove {

class SceneObject;

/// A picture of one object and its children alone, in studio light and with smooth edges, framed to fit.
/// The object may be a template, and need not be active itself.
struct Portrait {
    IVec2 size{128, 128};
    float yaw = -30;         // degrees; 0 looks along +z
    float pitch = 20;        // degrees; positive looks down
    float roll = 0;          // degrees; lays a long subject along the diagonal
    float brightness = 1;    // of the studio light
    float fieldOfView = 25;  // degrees; 0: orthographic
    float margin = 0.06f;    // the share of the picture left free on each side
    Color background{0, 0, 0, 0};
    bool isLit = true;     // else the bare colours of its surfaces
    bool isQuick = false;  // a quarter of the work, for slightly rougher edges

    /// Empty without a graphics device. May be called in the middle of any other drawing.
    Bitmap take(SceneObject& subject) const;
};

}  // namespace taltrove
