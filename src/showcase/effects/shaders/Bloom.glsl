// Pass 0 is a step of the blur and 1 a part of one; 2 extracts bright light as energy; 3 adds the halos and 4 screens
// them; 5 and 6 do the same through a dirty lens.
#include "showcase/effects/shaders/Effect.glsl"

flat varying vec4 vFirst;   // two offsets of a blur step, or the narrow halo's colour
flat varying vec3 vSecond;  // the wide halo's colour
flat varying float vThird;  // the threshold, or the dirt's strength
flat varying vec2 vHaloSize;
varying vec2 vDirtUv;

uniform sampler2D _BlurBloom, _SpreadBloom, _DirtTex;

#ifdef VERTEX

uniform vec4 _Param0, _Param1;
uniform float _Param2;

void handOn() {
#if PASS == 0
    vFirst = _Param0 * _MainTex_TexelSize.xyxy;
#elif PASS == 1
    vFirst = _Param0 * _MainTex_TexelSize.xyxy * sqrt(_Param2);  // blurs add up in the squares of their widths
#else
    vFirst = _Param0;
#endif
    vSecond = _Param1.rgb;
    vThird = _Param2;
    vHaloSize = vec2(textureSize(_BlurBloom, 0));
    // The dirt covers the picture without being stretched.
    vec2 shares = _MainTex_TexelSize.zw / vec2(textureSize(_DirtTex, 0));
    vDirtUv = (vUv - 0.5) * shares / max(shares.x, shares.y) + 0.5;
}

#elif PASS <= 1

void main() {
    fragColor = 0.25 * (at(_MainTex, vUv + vFirst.xy) + at(_MainTex, vUv - vFirst.xy) + at(_MainTex, vUv + vFirst.zw) +
                        at(_MainTex, vUv - vFirst.zw));
}

#elif PASS == 2

const float brightest = 6.0;  // a lone glint must not flood the picture

void main() {
    vec3 color = max(at(_MainTex, vUv).rgb, 0.0);
    float peak = max(peakOf(color), 1e-3), kept = min(peak, brightest);
    fragColor = vec4(color * color * (kept * max(kept - vThird, 0.0) / (peak * peak)), 1.0);
}

#else

vec3 wideHalo() {
#ifdef SOFTWARE
    // One of the four nearest texels, taken in turns: much cheaper than their blend, and as good in so soft a light.
    vec2 shift = fract(dither() * vec2(1.0, 7.0)) - 0.5;
    return texelFetch(_SpreadBloom, ivec2(min(vUv * vHaloSize + shift, vHaloSize - 0.5)), 0).rgb;
#else
    return at(_SpreadBloom, vUv).rgb;
#endif
}

void main() {
    vec3 color = here(_MainTex).rgb, energy = color * color;
    vec3 glow = at(_BlurBloom, vUv).rgb * vFirst.rgb + wideHalo() * vSecond;
#if PASS >= 5
    glow *= 1.0 + at(_DirtTex, vDirtUv).rgb * (0.05 * vThird);
#endif
#if PASS == 4 || PASS == 6
    glow = glow / (1.0 + glow) * saturate(1.0 - energy);
#endif
    fragColor = vec4(sqrt(max(energy + glow, 0.0)), 1.0);
}

#endif
