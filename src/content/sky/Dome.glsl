// The sky's vertex colours over an overcast backdrop, with veils of high cloud and the glow of the sun in the air.
#include "engine/render/shaders/Object.glsl"

uniform vec4 _Backdrop;  // what shows through where the vertex colours are clear
uniform vec4 _Glow;
uniform vec4 _Veil;
uniform vec3 _TowardsSun;

flat varying vec3 vGlow, vVeil, vTowardsSun;

#ifdef VERTEX

void main() {
    emitVertex(placeOf(aPosition));
    vGlow = _Glow.rgb;
    vVeil = _Veil.rgb;
    vTowardsSun = _TowardsSun;
    vec3 direction = normalize(aPosition);
    vUv = direction.xz / (max(direction.y, 0.0) + 0.22) * 0.16 + uWind.w * 0.0006;
    vColor = vec4(mix(_Backdrop.rgb, aColor.rgb, aColor.a), _Veil.a * saturate(direction.y * 5.0));
}

#else

void main() {
    vec3 direction = normalize(vPlace);
    float away = 1.0 - dot(direction, vTowardsSun);
    float lowness = 1.0 - saturate(direction.y);
    float glow = (0.35 + 0.65 * lowness * lowness) / (1.0 + away * 7.0) * saturate(direction.y * 25.0 + 0.2);
    vec3 sky = mix(vColor.rgb, vVeil, texture(uTexture, vUv).r * vColor.a);
    // A little noise keeps the slow gradient free of bands.
    float grain = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) / 255.0;
    fragColor = vec4(sky + vGlow * glow * (1.0 - sky * 0.6) + grain, 1.0);
}

#endif
