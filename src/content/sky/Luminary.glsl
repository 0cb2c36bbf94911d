// The sun, its glow, the moon and the stars: pictures that sink behind the horizon.
#include "engine/render/shaders/Object.glsl"

uniform vec4 _TintColor;

#ifdef VERTEX

void main() { emitVertex(placeOf(aPosition)); }

#else

void main() {
    vec4 color = surfaceColor() * _TintColor;
    color.a *= saturate(normalize(vPlace).y * 40.0 + 0.3);
    fragColor = finish(color);
}

#endif
