// A layer of heaped clouds. The texture holds their thickness in red, and how much light reaches them in green.
#include "engine/render/shaders/Object.glsl"

uniform vec4 _TintColor;  // half of the colour of their lit side
uniform float _Cover;     // 0: a few, 1: the whole sky

#ifdef VERTEX

void main() {
    emitVertex(placeOf(aPosition));
    vUv += uWind.w * vec2(0.0021, 0.0008);
}

#else

void main() {
    vec2 cloud = texture(uTexture, vUv).rg;
    float thickness = cloud.r - mix(0.5, 0.12, _Cover);
    float alpha = smoothstep(0.0, 0.11, thickness) * vColor.a * saturate(_TintColor.a * 1.35);
    float light = saturate(cloud.g * 1.5 - thickness * 1.3 + 0.25);
    vec3 lit = _TintColor.rgb * 2.0;
    fragColor = vec4(mix(mix(lit * 0.62, uFogColor.rgb, 0.35), lit, light), 1.0) * alpha;
}

#endif
