#include "showcase/effects/shaders/Effect.glsl"

flat varying float vExposure;

#ifdef VERTEX

uniform float _Exposure;

void handOn() { vExposure = _Exposure; }

#else

void main() { fragColor = vec4(here(_MainTex).rgb * vExposure, 1.0); }

#endif
