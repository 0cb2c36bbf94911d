// The light that reaches a surface. The vertex stage calls `emitLight` after `emitVertex`; the fragment stage then has
// `shade`, or the parts that it is made of.
#include "engine/render/shaders/Object.glsl"

uniform sampler2DShadow uShadowMap;
uniform samplerCube uProbe;
uniform vec4 uLamps[12];  // of each: place and inverse square range; energy and bounce; cone

#ifndef UNSHADOWED
varying vec3 vInFineShadow;
varying vec3 vInWideShadow;
#endif
varying vec3 vShadedEnergy;  // what the surface sends out in the shade, before its texture
#ifdef UNSHADOWED
#define vSunlitEnergy vec3(0.0)  // without shadows, all sunlight is in the shade's energy
#else
varying vec3 vSunlitEnergy;  // what full sun adds to that
#endif
flat varying vec3 vTowardsSun;
flat varying vec3 vSunEnergy;
flat varying vec3 vSkyEnergy;
flat varying vec3 vHorizonEnergy;
flat varying vec3 vGroundEnergy;
flat varying vec4 vFinish;  // gloss, metal, sharpness, and the strength of shadows
flat varying float vRollOff;

#if defined(SOFTWARE) && defined(LAMPS)
flat varying vec4 vLamps[12];
#else
#define vLamps uLamps  // a graphics card need not have that many varyings
#endif

float shadowTap(vec3 at, vec2 texels) { return textureLod(uShadowMap, at + vec3(texels * uShadowTexel.xy, 0.0), 0.0); }

// 1 in full sun, 0 in full shadow, whatever the strength of shadows.
float sunlight() {
#ifdef UNSHADOWED
    return 1.0;  // and the strength is 0, so light never depends on it
#else
    bool isFine = max(abs(vInFineShadow.x), abs(vInFineShadow.y)) < 0.99;
    vec3 at = mix(vInWideShadow, vInFineShadow, bvec3(isFine));
    at = vec3(at.x * 0.25 + (isFine ? 0.25 : 0.75), at.y * 0.5 + 0.5, min(at.z, 1.0));
#if defined(SOFTWARE) || defined(VERTEX)
    float light = textureLod(uShadowMap, at, 0.0);
#else
    float light = 0.25 * (shadowTap(at, vec2(-0.9, 0.4)) + shadowTap(at, vec2(0.4, 0.9)) +
                          shadowTap(at, vec2(0.9, -0.4)) + shadowTap(at, vec2(-0.4, -0.9)));
#endif
    return mix(1.0, light, saturate((0.98 - max(abs(vInWideShadow.x), abs(vInWideShadow.y))) * 6.0));
#endif
}

vec3 ambientFrom(float height) {
    return vHorizonEnergy + (vSkyEnergy - vHorizonEnergy) * max(height, 0.0) +
           (vGroundEnergy - vHorizonEnergy) * max(-height, 0.0);
}

vec3 oneLamp(vec4 source, vec4 energy, vec4 cone, vec3 normal) {
    vec3 towards = source.xyz - vPlace;
    float squared = dot(towards, towards) + 1e-4;
    float left = max(1.0 - squared * source.w, 0.0);
    towards *= inversesqrt(squared);
    float facing = mix(max(dot(normal, towards), 0.0), 1.0, energy.w);
    float reach = left * left;
    return energy.rgb * (reach * (0.35 + 0.65 * reach * reach) * facing * saturate(dot(cone.xyz, towards) + cone.w));
}

vec3 lampLight(vec3 normal) {
#ifdef LAMPS
    return oneLamp(vLamps[0], vLamps[1], vLamps[2], normal) + oneLamp(vLamps[3], vLamps[4], vLamps[5], normal) +
           oneLamp(vLamps[6], vLamps[7], vLamps[8], normal) + oneLamp(vLamps[9], vLamps[10], vLamps[11], normal);
#else
    return vec3(0.0);
#endif
}

// All the energy that a matt surface takes in.
vec3 diffuseLight(vec3 normal, float sun) {
    return ambientFrom(normal.y) + lampLight(normal) +
           vSunEnergy * (max(dot(normal, vTowardsSun), 0.0) * mix(1.0, sun, vFinish.w));
}

vec3 toDisplay(vec3 energy) {
    vec3 excess = max(energy - 0.7, 0.0);
    return sqrt(max(energy - vRollOff * excess * excess / (excess + 0.3), 0.0));
}

#ifdef VERTEX

// Shadows are looked up `lift` texels off the surface, which keeps it from shadowing itself.
void emitLight(vec3 lift) {
#ifndef UNSHADOWED
    mat3 rows = mat3(uShadowRows[0].xyz, uShadowRows[1].xyz, uShadowRows[2].xyz);
    vec3 wide = vPlace * rows + vec3(uShadowRows[0].w, uShadowRows[1].w, uShadowRows[2].w);
    vec3 fine = wide + lift * rows * uShadowTexel.z;
    vInFineShadow = vec3(fine.xy * uShadowToFine.z + uShadowToFine.xy, fine.z);
    vInWideShadow = wide + lift * rows * uShadowTexel.w;
#endif

    vTowardsSun = uTowardsSun.xyz;
    vSunEnergy = uSunEnergy.rgb;
    vSkyEnergy = uSkyEnergy.rgb;
    vHorizonEnergy = uHorizonEnergy.rgb;
    vGroundEnergy = uGroundEnergy.rgb;
    vFinish = vec4(uGloss, uMetal, uSharpness, uTowardsSun.w);
    vRollOff = uEye.w;
#if defined(SOFTWARE) && defined(LAMPS)
    vLamps = uLamps;
#endif

    vec3 albedo = vColor.rgb * vColor.rgb;
    float matt = 1.0 - 0.7 * uMetal;
    float facing = dot(vNormal, vTowardsSun);
    vec3 sun = vSunEnergy * mix(max(facing, 0.0), 0.5 + 0.5 * abs(facing), uTranslucency);
    vShadedEnergy = albedo * ((ambientFrom(vNormal.y) + sun * (1.0 - vFinish.w)) * matt + uEmission);
#ifndef UNSHADOWED
    vSunlitEnergy = albedo * sun * (vFinish.w * matt);
#endif
}

void emitLight() { emitLight(vNormal); }

#else

// The energy that a mirror shows in that direction.
vec3 surroundings(vec3 direction, float gloss) {
#ifdef PROBE
    vec3 seen = textureLod(uProbe, direction, (1.0 - gloss) * 5.0).rgb;
    return seen * seen * uProbeIntensity;
#else
    // A bright band over a dark ground is what makes metal read as metal.
    vec3 above = mix(vHorizonEnergy + vSkyEnergy, vSkyEnergy * 1.2, saturate(direction.y * 1.5));
    return mix(vGroundEnergy * 1.3, above, saturate(direction.y * (1.0 + 5.0 * gloss) + 0.6));
#endif
}

vec3 shineOf(vec3 albedo, vec3 normal, float sun) {
    float gloss = vFinish.x, metal = vFinish.y, sharpness = vFinish.z;
    vec3 view = normalize(vPlace);
    float incidence = dot(normal, view);
    vec3 mirrored = view - 2.0 * incidence * normal;
    float towardsSun = saturate(dot(mirrored, vTowardsSun));
    float lobe = towardsSun / (sharpness - sharpness * towardsSun + towardsSun);
    float glint = lobe * lobe * (1.0 + sharpness * 0.06) * saturate(dot(normal, vTowardsSun) * 8.0);
    float grazing = 1.0 - abs(incidence);
    grazing *= grazing;
    vec3 reflectance = mix(vec3(gloss * (0.1 + 0.5 * gloss * grazing * grazing)), albedo * 0.9, metal);
    return reflectance * (surroundings(mirrored, gloss) + vSunEnergy * (glint * mix(1.0, sun, vFinish.w)));
}

// The display colour of the surface under all the light, given its texture. Glass grows more opaque where it shines.
vec4 shade(vec4 picture) {
    vec3 pattern = picture.rgb * picture.rgb, albedo = vColor.rgb * vColor.rgb;
    vec3 normal = normalize(vNormal);
    float sun = sunlight();
    float alpha = picture.a * vColor.a;
    vec3 energy = vShadedEnergy + vSunlitEnergy * sun;
#ifdef LAMPS
    energy += albedo * lampLight(normal);
#endif
    energy *= pattern;
#ifdef SHINY
    vec3 shine = shineOf(albedo * pattern, normal, sun);
#ifdef BLENDED
    alpha = saturate(alpha + min(alpha * 8.0, 1.0) * shine.g);
    shine /= max(alpha, 0.05);
#endif
    energy += shine;
#endif
    return vec4(toDisplay(energy), alpha);
}

#endif
