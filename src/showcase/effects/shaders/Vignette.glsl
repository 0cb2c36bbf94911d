// Pass 0 shades the edges, 1 also blurs them, and 2 is one step of that blur.
#include "showcase/effects/shaders/Effect.glsl"

flat varying vec4 vParam;  // where the edge begins, how fast it grows, darkening, greying; in pass 2 the step
flat varying float vBlur;

#ifdef VERTEX

uniform vec4 _Param0;
uniform float _Coe;

void handOn() {
    vParam = _Param0;
    vBlur = _Coe;
}

#elif PASS == 2

void main() {
    vec2 stride = vParam.xy * 1.4;
    fragColor = 0.3 * (at(_MainTex, vUv - stride) + at(_MainTex, vUv + stride)) + 0.4 * at(_MainTex, vUv);
}

#else

uniform sampler2D _BlurTex1, _BlurTex2;

void main() {
    vec2 fromCentre = vUv * 2.0 - 1.0;
    float edge = saturate((0.5 * dot(fromCentre, fromCentre) - vParam.x) * vParam.y);
    edge *= edge * (3.0 - 2.0 * edge);
    vec3 color = here(_MainTex).rgb;
#if PASS == 1
    float blur = 2.0 * edge * vBlur;
    color = mix(mix(color, at(_BlurTex1, vUv).rgb, saturate(blur)), at(_BlurTex2, vUv).rgb, saturate(blur - 1.0));
#endif
    color = mix(color, vec3(brightnessOf(color)), saturate(edge * vParam.w));
    fragColor = vec4(color * max(1.0 - edge * vParam.z, 0.0), 1.0);
}

#endif
