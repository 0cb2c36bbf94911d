// FilmicDepthOfField.cpp names the passes.
#include "showcase/effects/shaders/Effect.glsl"

#if PASS < 10
#include "showcase/effects/shaders/FocusDistance.glsl"
#else
#include "showcase/effects/shaders/FocusBlur.glsl"
#endif
