// What every shader may know about the picture being drawn. Places are measured from the eye, which keeps them exact
// far from the world's origin. An "energy" is the square of a display colour: light adds up in energies.
//
// Read uniforms in the vertex stage, outside any branch, and hand them on as flat varyings. On a software rasteriser a
// fragment pays as much for each number that it reads from a uniform as for a dozen multiplications.

#ifdef VERTEX
#define varying out
#else
#define varying in
#endif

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

// The share of a surface that shows through fog of that shape.
float clarityAt(float range, vec4 shape) {
    return exp2(range * (shape.x + range * shape.y)) * saturate(range * shape.z + shape.w);
}
