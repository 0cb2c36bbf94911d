// Casts shadows.
#include "engine/render/shaders/Object.glsl"

#ifdef VERTEX

void main() { emitVertex(placeOf(aPosition)); }

#else

void main() {
    surfaceColor();
    fragColor = vec4(0.0);
}

#endif
