// Gathers along the fastest motion nearby what passes over each pixel while the shutter is open. The pass sets the most
// samples. A "sweep" is half of the way that something moves in that time, in pixels.
#include "showcase/effects/shaders/Effect.glsl"

flat varying vec2 vToSweep;  // from a velocity
flat varying vec2 vLastPixel;
flat varying vec4 vLimits;  // the least and the longest sweep, the jitter, and the sweep that has its own direction
flat varying int vView;

#ifdef VERTEX

uniform vec4 u_MinMaxBlurRadiusPixels, u_ExposureFraction, u_VelocityScale;
uniform float u_JitterStrength, u_CenterVelocityThreshold;
uniform int u_DebugRenderMode;

void handOn() {
    vToSweep = _MainTex_TexelSize.zw * u_VelocityScale.x * u_ExposureFraction.y;
    vLastPixel = _MainTex_TexelSize.zw - 1.0;
    vLimits = vec4(u_MinMaxBlurRadiusPixels.xy, u_JitterStrength, u_CenterVelocityThreshold);
    vView = u_DebugRenderMode;
}

#else

uniform sampler2D u_VelocityTexture, u_TileMaxTexture, u_NeighbourMaxTexture;

const float mostPairs = PASS == 0 ? 8.0 : PASS == 1 ? 12.0 : PASS == 2 ? 17.0 : 25.0;
const int passThrough = 1, velocityView = 2, tileMaxView = 3, neighbourMaxView = 4;

vec2 sweepOf(vec2 velocity) {
    vec2 sweep = velocity * vToSweep;
    return sweep * min(vLimits.y * inversesqrt(dot(sweep, sweep) + 1e-6), 1.0);
}

vec2 sweepInTile(sampler2D tiles, vec2 shift) {
    vec2 tile = min(max(gl_FragCoord.xy / vLimits.y + shift, 0.0), floor(vLastPixel / vLimits.y));
    return sweepOf(texelFetch(tiles, ivec2(tile), 0).xy);
}

// A sample's energy and weight. What is nearer counts if it sweeps over this pixel; what is farther stands in for the
// background that this pixel bares by its own sweep.
vec4 gather(vec2 offset, float ownSweep, float ownRange) {
    ivec2 pixel = ivec2(clamp(gl_FragCoord.xy + offset, vec2(0.0), vLastPixel));
    vec3 motion = texelFetch(u_VelocityTexture, pixel, 0).xyz, color = texelFetch(_MainTex, pixel, 0).rgb;
    float isNearer = saturate(0.5 + 10.0 * (ownRange - motion.z) / ownRange);
    float sweep = mix(ownSweep, length(motion.xy * vToSweep), isNearer);
    return vec4(color * color, 1.0) * saturate(2.0 * (sweep - length(offset)) + 0.5);
}

vec3 smeared(vec3 color, vec3 motion, vec2 fastest) {
    vec2 own = sweepOf(motion.xy);
    float ownSweep = length(own), reach = length(fastest);
    float pairs = reach < vLimits.x ? 0.0 : min(ceil(0.6 * reach), mostPairs);
    vec2 direction = fastest, other = ownSweep > vLimits.w ? own : fastest;
    vec4 sum = vec4(0.0);
    for (float i = dither(); i < pairs; ++i) {
        vec2 offset = direction * (i / pairs);
        sum += gather(offset, ownSweep, motion.z) + gather(-offset, ownSweep, motion.z);
        direction = fastest + other - direction;
    }
    float samples = 2.0 * pairs + 1.0;  // those that don't count leave their share to the pixel itself
    return sqrt((sum.rgb + color * color * (samples - sum.a)) / samples);
}

void main() {
    vec3 color = here(_MainTex).rgb, motion = here(u_VelocityTexture).xyz;
    vec2 jitter = (vec2(dither(), fract(7.0 * dither())) - 0.5) * (4.0 * vLimits.z);  // hides the tiles' borders
#ifdef DIAGNOSIS
    vec2 shown = vView == velocityView  ? sweepOf(motion.xy)
                 : vView == tileMaxView ? sweepInTile(u_TileMaxTexture, vec2(0.0))
                                        : sweepInTile(u_NeighbourMaxTexture, jitter * float(vView != neighbourMaxView));
    fragColor = vec4(vView == passThrough ? color : vec3(0.5 + 0.5 * shown / vLimits.y, 0.5), 1.0);
#else
    fragColor = vec4(smeared(color, motion, sweepInTile(u_NeighbourMaxTexture, jitter)), 1.0);
#endif
}

#endif
