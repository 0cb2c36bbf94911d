// The shader of every material that names none.
#include "engine/render/shaders/Lighting.glsl"

#ifdef VERTEX

void main() {
    vec3 place = placeOf(aPosition);
    float height = max(dot(aRowY.xyz, aPosition), 0.0);
    emitVertex(place + windAt(place + uEye.xyz) * (uSway * height));
#ifdef LIT
    emitLight();
#else
    vColor.rgb *= sqrt(1.0 + uEmission);
#endif
}

#elif defined(LIT)

void main() { fragColor = finish(shade(surfacePicture())); }

#else

void main() { fragColor = finish(surfaceColor()); }

#endif
