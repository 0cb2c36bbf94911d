// The plaza's sky: the air's gradient, thin clouds, the sun, the moon, and stars that turn once a day.
#include "engine/render/shaders/Object.glsl"

uniform float _RotationPitch2, _Exposure, _SunExposure;
uniform vec3 _TowardsSun, _TowardsMoon;
uniform vec4 _Glow;    // of the air about the sun
uniform vec4 _Clouds;  // a: how bright the stars and the moon are

varying vec3 vAmongStars;
flat varying vec3 vZenith, vHorizon, vGlow, vTowardsMoon;
flat varying vec4 vClouds, vSun;

#ifdef VERTEX
void main() {
    emitVertex(placeOf(aPosition));
    float turn = radians(_RotationPitch2);
    vec3 direction = normalize(aPosition);
    vAmongStars = vec3(mat2(cos(turn), sin(turn), -sin(turn), cos(turn)) * direction.xy, direction.z);
    vZenith = uZenith.rgb * _Exposure;
    vHorizon = uFogColor.rgb;
    vGlow = _Glow.rgb;
    vClouds = _Clouds;
    vSun = vec4(_TowardsSun, _SunExposure);
    vTowardsMoon = _TowardsMoon;
    vUv = vec2(uWind.w * 0.001, 0.0);
}
#else
float starAt(vec3 direction) {
    vec3 place = normalize(direction) * 70.0, cell = floor(place);
    vec3 dice = fract(cell * vec3(0.1031, 0.1030, 0.0973));
    dice += dot(dice, dice.yxz + 33.33);
    dice = fract((dice.xxy + dice.yxx) * dice.zyx);
    return saturate(1.0 - 6.0 * distance(place - cell, 0.2 + 0.6 * dice)) * saturate(fract(dice.x * 37.0) * 2.4 - 0.7);
}

// 1 on a disc about `centre`, whose cosine is 1 - `size`.
float discAt(vec3 direction, vec3 centre, float size) { return saturate((dot(direction, centre) - 1.0) / size * 6.0 + 6.0); }

void main() {
    vec3 direction = normalize(vPlace);
    float height = saturate(direction.y), lowness = 1.0 - height;
    float fromSun = 1.0 - dot(direction, vSun.xyz), fromMoon = 1.0 - dot(direction, vTowardsMoon);
    vec3 sky = mix(vZenith, vHorizon, lowness * lowness * lowness * lowness);

    float moon = discAt(direction, vTowardsMoon, 0.0005);
    float seas = 1.0 - 0.35 * texture(uTexture, direction.xz * 5.0).r;
    sky += vClouds.a * (vec3(0.9, 0.95, 1.0) * (mix(starAt(vAmongStars) * saturate(height * 4.0), seas * 1.1, moon)) +
                        vec3(0.1, 0.13, 0.2) / (1.0 + fromMoon * 120.0));
    sky += vec3(1.0, 0.86, 0.62) * (vSun.w * discAt(direction, vSun.xyz, 0.0004));

    float cover = texture(uTexture, direction.xz / (height + 0.2) * vec2(0.1, 0.22) + vUv).r;
    sky = mix(sky, vClouds.rgb, cover * 0.7 * saturate(height * 7.0));
    sky += vGlow * ((0.3 + 0.7 * lowness * lowness) / (1.0 + fromSun * 9.0) * saturate(height * 30.0 + 0.5));
    fragColor = vec4(sky, 1.0);
}
#endif
