// Cut-out cards in the world's space, lit and fogged at their corners only: far trees, and with GRASS, tufts that turn
// to the eye, wave, and sink into the ground with distance.
#include "engine/render/shaders/Lighting.glsl"

varying vec3 vHaze;
varying vec3 vSoil;  // the part of the colour that ignores the picture's hue

#ifdef VERTEX

uniform vec4 uGround;  // its colour, and how far the grass takes that on
uniform vec2 uTuftSize;
uniform float uGrassDistance;
uniform float uWaving;

void main() {
    vec3 place = placeOf(aPosition);
    vec3 normal = normalize(aNormal.xyz);
    float range = length(place);
#ifdef GRASS
    // All four corners start at the root. The normal's w is the tuft's size, and alpha how far away it still grows.
    vec2 size = uTuftSize * aNormal.w * saturate((aColor.a - range / uGrassDistance) * 5.0);
    vec3 right = normalize(vec3(place.z, 0.0, 1e-4 - place.x));
    vec3 up = normalize(mix(normal, cross(place / range, right), 0.5));
    vec2 sway = wave(vec2(dot(aPosition.xz, vec2(0.09, 0.06)), dot(aPosition.xz, vec2(0.31, -0.47))) - uWind.w * vec2(0.35, 0.8));
    up.xz += vec2(0.8, 0.6) * (sway.x * 0.6 + sway.y * 0.25) * uWaving;
    place += right * (size.x * (aUv.x - 0.5)) + up * (size.y * aUv.y);
#endif
    emitVertex(place);
    emitLight(vec3(0.0));
#ifdef GRASS
    float sun = sunlight();
    vec4 soil = uGround;
    float gain = 1.15 + 0.35 * aUv.y;  // light shines through the tips
#else
    float sun = 0.8;  // a crown shades itself
    vec4 soil = vec4(0.0);
    float gain = 1.0;
#endif
    float clarity = clarityAt(range, uFogShape);
    vec3 light = sqrt(diffuseLight(normal, sun)) * gain * clarity;
    vColor = vec4(aColor.rgb * light * (1.0 - soil.a), 1.0);
    vSoil = soil.rgb * light * soil.a;
    vHaze = uFogColor.rgb * (1.0 - clarity);
}

#else

void main() {
    vec4 picture = texture(uTexture, vUv);
    if (picture.a < 0.5) discard;
    fragColor = vec4(picture.rgb * vColor.rgb + picture.g * vSoil + vHaze, 1.0);
}

#endif
