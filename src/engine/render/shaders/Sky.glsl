// The plain sky: a gradient from the fog to the zenith, and a glow about the sun.
#include "engine/render/shaders/FullScreen.glsl"
#include "engine/render/shaders/View.glsl"

#ifdef FRAGMENT

void main() {
    vec3 direction = normalize((uFromClip * vec4(vUv * 2.0 - 1.0, 0.0, 1.0)).xyz);
    float away = 1.0 - dot(direction, uTowardsSun.xyz);
    float glow = 0.25 / (1.0 + away * 14.0) + 1.2 / (1.0 + away * 3000.0);
    fragColor = vec4(skyColor(direction) + uSunEnergy.rgb * glow * saturate(direction.y * 12.0), 1.0);
}

#endif
