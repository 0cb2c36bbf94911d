// The plain sky: a gradient from the fog to the zenith, and a glow about the sun.
#include "engine/render/shaders/View.glsl"

varying vec3 vDirection;
flat varying vec3 vZenith, vHorizon, vTowardsSun, vSunEnergy;

#ifdef VERTEX

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    vDirection = (uFromClip * vec4(corner, 0.0, 1.0)).xyz;
    vZenith = uZenith.rgb;
    vHorizon = uFogColor.rgb;
    vTowardsSun = uTowardsSun.xyz;
    vSunEnergy = uSunEnergy.rgb;
    gl_Position = vec4(corner, 1.0, 1.0);
}

#else

out vec4 fragColor;

void main() {
    vec3 direction = normalize(vDirection);
    float lowness = 1.0 - saturate(direction.y);
    float away = 1.0 - dot(direction, vTowardsSun);
    float glow = (0.25 / (1.0 + away * 14.0) + 1.2 / (1.0 + away * 3000.0)) * saturate(direction.y * 12.0);
    fragColor = vec4(mix(vZenith, vHorizon, lowness * lowness * lowness) + vSunEnergy * glow, 1.0);
}

#endif
