// The light that reaches a place, for either stage.
#include "engine/render/shaders/Object.glsl"

uniform sampler2DShadow uShadowMap;
uniform samplerCube uProbe;
uniform vec4 uLamps[12];  // of each: place and inverse square range; energy and bounce; cone

float shadowTap(vec3 at, vec2 texels) { return textureLod(uShadowMap, at + vec3(texels * uShadowTexel.xy, 0.0), 0.0); }

// 1 in full sun, 0 in full shadow.
float sunlightAt(vec3 place, vec3 normal) {
    mat3 rows = mat3(uShadowRows[0].xyz, uShadowRows[1].xyz, uShadowRows[2].xyz);
    vec3 wide = place * rows + vec3(uShadowRows[0].w, uShadowRows[1].w, uShadowRows[2].w);
    vec2 fine = wide.xy * uShadowToFine.z + uShadowToFine.xy;
    bool isFine = max(abs(fine.x), abs(fine.y)) < 0.99;
    // Looking up a little above the surface keeps it from shadowing itself.
    vec3 lift = normal * rows * (isFine ? uShadowTexel.z : uShadowTexel.w);
    vec2 square = isFine ? fine + lift.xy * uShadowToFine.z - vec2(1.0, 0.0) : wide.xy + lift.xy + vec2(1.0, 0.0);
    vec3 at = vec3(square * vec2(0.25, 0.5) + 0.5, min(wide.z + lift.z, 1.0));
#if defined(SOFTWARE) || defined(VERTEX)
    float light = shadowTap(at, vec2(0.0));
#else
    float light = 0.25 * (shadowTap(at, vec2(-0.9, 0.4)) + shadowTap(at, vec2(0.4, 0.9)) +
                          shadowTap(at, vec2(0.9, -0.4)) + shadowTap(at, vec2(-0.4, -0.9)));
#endif
    float nearness = saturate((0.98 - max(abs(wide.x), abs(wide.y))) * 6.0);
    return mix(1.0, light, nearness * uTowardsSun.w);
}

vec3 ambientFrom(float height) {
    return mix(uHorizonEnergy.rgb, height > 0.0 ? uSkyEnergy.rgb : uGroundEnergy.rgb, abs(height));
}

vec3 oneLamp(vec4 source, vec4 energy, vec4 cone, vec3 place, vec3 normal) {
    vec3 towards = source.xyz - place;
    float squared = dot(towards, towards) + 1e-4;
    float left = max(1.0 - squared * source.w, 0.0);
    towards *= inversesqrt(squared);
    float facing = mix(max(dot(normal, towards), 0.0), 1.0, energy.w);
    float reach = left * left;
    return energy.rgb * (reach * (0.35 + 0.65 * reach * reach) * facing * saturate(dot(cone.xyz, towards) + cone.w));
}

vec3 lampsAt(vec3 place, vec3 normal) {
#ifdef LAMPS
    return oneLamp(uLamps[0], uLamps[1], uLamps[2], place, normal) +
           oneLamp(uLamps[3], uLamps[4], uLamps[5], place, normal) +
           oneLamp(uLamps[6], uLamps[7], uLamps[8], place, normal) +
           oneLamp(uLamps[9], uLamps[10], uLamps[11], place, normal);
#else
    return vec3(0.0);
#endif
}

// All the energy that a matt surface takes in.
vec3 diffuseAt(vec3 place, vec3 normal, float sunlight) {
    float facing = dot(normal, uTowardsSun.xyz);
    float sun = mix(max(facing, 0.0), 0.5 + 0.5 * abs(facing), uTranslucency) * sunlight;
    return ambientFrom(normal.y) + uSunEnergy.rgb * sun + lampsAt(place, normal);
}

// The energy that a mirror shows in that direction.
vec3 surroundings(vec3 direction) {
#ifdef PROBE
    vec3 seen = textureLod(uProbe, direction, (1.0 - uGloss) * 5.0).rgb;
    return seen * seen * uProbeIntensity;
#else
    // A bright band over a dark ground is what makes metal read as metal.
    vec3 above = mix(uHorizonEnergy.rgb + uSkyEnergy.rgb, uSkyEnergy.rgb * 1.2, saturate(direction.y * 1.5));
    return mix(uGroundEnergy.rgb * 1.3, above, saturate(direction.y * (1.0 + 5.0 * uGloss) + 0.6));
#endif
}

// A display colour under all the light; blended ones grow more opaque where they shine. `view` points from the eye.
vec4 shade(vec4 color, vec3 place, vec3 normal, vec3 view) {
    vec3 albedo = color.rgb * color.rgb;
    float sunlight = sunlightAt(place, normal);
    vec3 matt = albedo * (diffuseAt(place, normal, sunlight) * (1.0 - 0.7 * uMetal) + uEmission);

    float incidence = dot(normal, view);
    vec3 mirrored = view - 2.0 * incidence * normal;
    float towardsSun = saturate(dot(mirrored, uTowardsSun.xyz));
    float lobe = towardsSun / (uSharpness - uSharpness * towardsSun + towardsSun);
    float glint = lobe * lobe * sunlight * saturate(dot(normal, uTowardsSun.xyz) * 8.0) * (1.0 + uSharpness * 0.06);
    float grazing = 1.0 - abs(incidence);
    grazing *= grazing;
    vec3 reflectance = mix(vec3(uGloss * (0.1 + 0.5 * uGloss * grazing * grazing)), albedo * 0.9, uMetal);
    vec3 shine = reflectance * (surroundings(mirrored) + uSunEnergy.rgb * glint);

    float alpha = mix(1.0, saturate(color.a + min(color.a * 8.0, 1.0) * shine.g), uIsBlended);
    return vec4(toDisplay(matt + shine / max(alpha, 0.05)), alpha);
}
