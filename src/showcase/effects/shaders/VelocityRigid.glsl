#define PREVIOUS_POSITION aPosition
#include "showcase/effects/shaders/Velocity.glsl"
