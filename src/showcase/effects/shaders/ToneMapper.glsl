#include "showcase/effects/shaders/Effect.glsl"

flat varying vec4 vCurve;  // exposure, shoulder, contrast, saturation

#ifdef VERTEX

uniform vec4 _Curve;

void handOn() { vCurve = _Curve; }

#else

const float bleed = 0.22;  // how much of an overexposed channel spills into the others

// Straight up to the shoulder, and from there ever flatter towards 1.
vec3 rolledOff(vec3 color, float shoulder) {
    vec3 excess = max(color - shoulder, 0.0) / (1.0 - shoulder);
    return min(color, shoulder) + (1.0 - shoulder) * excess * inversesqrt(1.0 + excess * excess);
}

void main() {
    vec3 color = here(_MainTex).rgb * vCurve.x;
    color = max(mix(vec3(brightnessOf(color)), color, vCurve.w), 0.0);
    color = rolledOff(color + bleed * max(peakOf(color) - 1.0, 0.0), vCurve.y);
    color = mix(color, color * color * (3.0 - 2.0 * color), vCurve.z);
    fragColor = vec4(color + (dither() - 0.5) / 256.0, 1.0);
}

#endif
