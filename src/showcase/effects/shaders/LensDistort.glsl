// The pass is a sum: 1 takes the bend out, 2 oversamples, 4 adds colour fringes.
#include "showcase/effects/shaders/Effect.glsl"

flat varying vec4 vCenterScale;  // the centre in the picture, and the strength across and up
flat varying vec4 vLens;         // its angle or the inverse, twice the tangent of half of it, the zoom, the fringes

#ifdef VERTEX

uniform vec4 _CenterScale, _Amount;
uniform float _ChromaticAberration;

void handOn() {
    vCenterScale = vec4(_CenterScale.xy * 0.5 + 0.5, _CenterScale.zw);
    vLens = vec4(_Amount.xyz, _ChromaticAberration * 0.01);
}

#else

const float nearlyRightAngle = 1.55;

// How much farther from the centre the source lies. Half a picture away, both lenses leave a point where it is.
float stretchAt(float radius) {
#if (PASS & 1) != 0
    return atan(radius * vLens.y) * vLens.x / radius;
#else
    return tan(min(radius * vLens.x, nearlyRightAngle)) / (vLens.y * radius);
#endif
}

vec3 colorAt(vec2 uv, vec2 fringe) {
    vec3 color = at(_MainTex, uv).rgb;
#if (PASS & 4) != 0
    color.rb = vec2(at(_MainTex, uv - fringe).r, at(_MainTex, uv + fringe).b);
#endif
    vec2 inside = step(abs(uv - 0.5), vec2(0.5));
    return color * (inside.x * inside.y);
}

void main() {
    vec2 plain = (vUv - 0.5) * vLens.z + 0.5;
    vec2 offset = (plain - vCenterScale.xy) * vCenterScale.zw;
    float radius = max(length(offset), 1e-3);
    vec2 uv = plain + offset * (stretchAt(radius) - 1.0);
    vec2 fringe = offset * (radius * vLens.w);
#if (PASS & 2) != 0
    vec2 a = 0.375 * dFdx(uv) + 0.125 * dFdy(uv), b = 0.375 * dFdy(uv) - 0.125 * dFdx(uv);
    vec3 sum = colorAt(uv + a, fringe) + colorAt(uv - a, fringe) + colorAt(uv + b, fringe) + colorAt(uv - b, fringe);
    fragColor = vec4(sum * 0.25, 1.0);
#else
    fragColor = vec4(colorAt(uv, fringe), 1.0);
#endif
}

#endif
