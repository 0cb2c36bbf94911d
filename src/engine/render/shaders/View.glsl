// What every shader may know about the picture being drawn. Places are measured from the eye, which keeps them exact
// far from the world's origin. An "energy" is the square of a display colour: light adds up in energies.

layout(std140) uniform View {
    mat4 uToClip;
    mat4 uFromClip;
    vec4 uEye;     // its place in the world; w: 1 if bright light must be rolled off to fit the target
    vec4 uScreen;  // pixels across and up, and their inverses
    vec4 uWind;    // push along x and z, turbulence, time in seconds
    vec4 uTowardsSun;  // w: the strength of its shadows
    vec4 uSunEnergy;
    vec4 uSkyEnergy;
    vec4 uHorizonEnergy;
    vec4 uGroundEnergy;
    vec4 uZenith;
    vec4 uFogColor;
    vec4 uFogShape;        // exponent per metre and per square metre; slope and offset of linear fog
    vec4 uShadowRows[3];   // to -1..1 across the wide shadow square, and to 0..1 in depth
    vec4 uShadowToFine;    // offset and scale from the wide square to the fine one
    vec4 uShadowTexel;     // in the texture, across and up; in metres, of the fine and the wide square
};

float saturate(float value) { return clamp(value, 0.0, 1.0); }

// A cheap wave between -1 and 1 with the period 1.
vec2 wave(vec2 phase) {
    vec2 ramp = abs(fract(phase) * 2.0 - 1.0);
    return ramp * ramp * (6.0 - 4.0 * ramp) - 1.0;
}

// The share of a surface that shows through the fog.
float clarityAt(float range) {
    return exp2(range * (uFogShape.x + range * uFogShape.y)) * saturate(range * uFogShape.z + uFogShape.w);
}

vec3 toDisplay(vec3 energy) {
    vec3 excess = max(energy - 0.7, 0.0);
    return sqrt(energy - uEye.w * excess * excess / (excess + 0.3));
}

// The plain sky, as a display colour.
vec3 skyColor(vec3 direction) {
    float lowness = 1.0 - saturate(direction.y);
    return mix(uZenith.rgb, uFogColor.rgb, lowness * lowness * lowness);
}
