// The shader of every material that names none.
#include "engine/render/shaders/Lighting.glsl"

// Without a graphics card, leaves and far blocks are lit and fogged at their corners only.
#if defined(SMALL_FACES) && defined(SOFTWARE)
#define LIT_AT_CORNERS
varying vec3 vHaze;
#endif

#ifdef VERTEX

void main() {
    vec3 place = placeOf(aPosition);
#if defined(SWAYING) && !(defined(SMALL_FACES) && !defined(CUTOUT))
    float height = max(dot(aRowY.xyz, aPosition), 0.0);
    emitVertex(place + windAt(place + uEye.xyz) * (uSway * height));
#else
    emitVertex(place);
#endif
#if defined(LIT_AT_CORNERS)
    vPlace = place;  // a corner that swayed in and out of a shadow would flicker
    emitLight();
    float clarity = clarityAt(length(place), vFogShape);
    vec3 energy = vShadedEnergy + vSunlitEnergy * sunlight() + vColor.rgb * vColor.rgb * lampLight(vNormal);
    vColor.rgb = toDisplay(energy) * clarity;
    vHaze = uFogColor.rgb * (1.0 - clarity);
#elif defined(LIT)
    emitLight();
#else
    vColor.rgb *= sqrt(1.0 + uEmission);
#endif
}

#elif defined(LIT_AT_CORNERS)

void main() { fragColor = vec4(surfaceColor().rgb + vHaze, 1.0); }

#elif defined(LIT)

void main() { fragColor = finish(shade(surfacePicture())); }

#else

void main() { fragColor = finish(surfaceColor()); }

#endif
