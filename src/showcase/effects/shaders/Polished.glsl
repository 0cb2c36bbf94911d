// An opaque lit surface that mirrors as much as its gloss says: a `PlaneReflection`, and through its alpha a
// `ScreenSpaceReflection`.
#include "engine/render/shaders/Lighting.glsl"

varying vec3 vClip;  // without depth
flat varying float vLevel;

#ifdef VERTEX

uniform float _PlaneReflectionLodSteps;

void main() {
    emitVertex(placeOf(aPosition));
    emitLight();
    vClip = gl_Position.xyw;
    vLevel = _PlaneReflectionLodSteps * 0.5 * (1.0 - uGloss);
#ifdef SOFTWARE
    vLevel = floor(vLevel + 0.25);  // one level is half the work of two
#endif
}

#else

uniform sampler2D _PlaneReflection;

float reflectance() {
    float grazing = 1.0 - abs(dot(normalize(vNormal), normalize(vPlace)));
    return vFinish.x * vFinish.x * (0.2 + 0.75 * grazing * grazing * grazing);
}

void main() {
    vec4 color = shade(surfacePicture());
    float share = reflectance();
#ifdef PLANE_REFLECTION
    vec4 mirrored = textureLod(_PlaneReflection, 0.5 * vClip.xy / vClip.z + 0.5, vLevel);
    color.rgb = sqrt(color.rgb * color.rgb * (1.0 - share * mirrored.a) + mirrored.rgb * share);
    share *= 0.5;  // both reflections together must not show everything twice as bright
#endif
    fragColor = vec4(finish(color).rgb, 1.0 - share);
}

#endif
