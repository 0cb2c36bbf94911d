// Blurs and halves a level of a planar reflection: pass 0 across, pass 1 upright. The first level, CP0, is made from the
// mirror's picture; from there on the map holds energies, times the share of the pixel in which the mirror shows anything.
#include "showcase/effects/shaders/Effect.glsl"

flat varying vec2 vTexel;  // along the blur
flat varying vec4 vShape;  // the level to read, the outer samples' weight, and the depth's scale and exponent

#ifdef VERTEX

uniform float _SampleMip, _CosPower, _DepthScale, _DepthExponent;

void handOn() {
    vTexel = _MainTex_TexelSize.xy * exp2(_SampleMip) * (PASS == 0 ? vec2(1.0, 0.0) : vec2(0.0, 1.0));
    float tightness = PASS == 0 ? 1.5 : 0.3;  // seen at a slant, a floor draws reflections out towards the eye
    vShape = vec4(_SampleMip, exp(-tightness * _CosPower), _DepthScale, _DepthExponent);
}

#else

uniform sampler2D _MirrorDepth;

vec4 energyAt(vec2 uv) {
    vec4 seen = textureLod(_MainTex, uv, vShape.x);
#if defined(CP0) && PASS == 0
    seen.rgb *= seen.rgb;
#ifndef USE_MASK
    seen.a = 1.0;
#endif
#endif
    return seen;
}

vec4 pairAt(vec2 offset) { return 0.5 * (energyAt(vUv + offset) + energyAt(vUv - offset)); }

void main() {
    vec2 texel = vTexel;
#ifdef USE_DEPTH
    // The mirror's near plane is the surface, so depth grows with the height above it.
    texel *= 0.5 + 1.5 * pow(saturate(at(_MirrorDepth, vUv).r * vShape.z) + 1e-4, vShape.w);
#endif
    fragColor = pairAt(0.75 * texel);
#if !(defined(CP0) && defined(PLANE_REFLECTION_CHEAPER) && PASS == 0)
    fragColor = (fragColor + vShape.y * pairAt(2.25 * texel)) / (1.0 + vShape.y);
#endif
}

#endif
