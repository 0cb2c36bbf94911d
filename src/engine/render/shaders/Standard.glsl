// The shader of every material that names none.
#include "engine/render/shaders/Lighting.glsl"

#ifdef VERTEX

void main() {
    vec3 place = placeOf(aPosition);
    float height = max(dot(aRowY.xyz, aPosition), 0.0);
    emitVertex(place + windAt(place + uEye.xyz) * (uSway * height));
}

#else

void main() {
    vec4 color = surfaceColor();
    float squared = dot(vPlace, vPlace);
    float nearness = inversesqrt(squared);
#ifdef LIT
    color = shade(color, vPlace, normalize(vNormal), vPlace * nearness);
#else
    color.rgb *= sqrt(1.0 + uEmission);
#endif
    fragColor = finish(color, squared * nearness);
}

#endif
