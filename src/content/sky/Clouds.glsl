// A layer of heaped clouds. The texture holds their thickness in red, and how much light reaches them in green.
#include "engine/render/shaders/Object.glsl"

uniform vec4 _TintColor;  // half of the colour of their lit side
uniform float _Cover;     // 0: a few, 1: the whole sky

flat varying vec3 vLit, vShaded;
flat varying float vThinnest;

#ifdef VERTEX

void main() {
    emitVertex(placeOf(aPosition));
    vUv += uWind.w * vec2(0.0021, 0.0008);
    vColor.a *= saturate(_TintColor.a * 1.35);
    vLit = _TintColor.rgb * 2.0;
    vShaded = mix(vLit * 0.68, uFogColor.rgb, 0.4);
    vThinnest = mix(0.52, 0.15, _Cover);
}

#else

void main() {
    vec2 cloud = texture(uTexture, vUv).rg;
    float thickness = cloud.r - vThinnest;
    float alpha = smoothstep(0.0, 0.09, thickness) * vColor.a;
    float light = saturate(cloud.g * 1.5 - thickness * 1.3 + 0.25);
    fragColor = vec4(mix(vShaded, vLit, light), 1.0) * alpha;
}

#endif
