// A terrain's surface; see Ground.h.
#include "engine/render/shaders/Lighting.glsl"

uniform sampler2D uWeights;
uniform sampler2D uSlopes;
uniform vec4 uToWeights;
uniform vec4 uToSlopes;
uniform mat4 uDarkest;  // a column for each layer
uniform mat4 uRanges;

#ifdef VERTEX

void main() {
    vPlace = placeOf(aPosition);
    vUv = aPosition.xz;
    gl_Position = uToClip * vec4(vPlace, 1.0);
}

#else

const float sharperMips = -0.8;  // the ground is mostly seen at a flat angle

void main() {
    vec2 tiles = vUv * uTiling;
    tiles += 0.17 * wave(tiles.yx * vec2(0.173, 0.211) + tiles * 0.067);  // bends the rows of repeats
    vec4 patterns = texture(uTexture, tiles, sharperMips);
    vec4 slope = texture(uSlopes, vUv * uToSlopes.xy + uToSlopes.zw) * 2.0 - 1.0;

    // Where layers meet, the bright parts of each stand out of the other.
    vec4 weights = texture(uWeights, vUv * uToWeights.xy + uToWeights.zw) * (patterns + 0.25);
    weights *= weights;
    weights /= dot(weights, vec4(1.0)) + 1e-6;
    vec3 color = mat4x3(uDarkest) * weights + mat4x3(uRanges) * (weights * patterns);
    color *= 1.0 + slope.z * 0.16 + slope.w * vec3(0.16, 0.04, -0.04);

    vec3 normal = vec3(slope.x, sqrt(max(1.0 - dot(slope.xy, slope.xy), 0.0)), slope.y);
    vec3 light = diffuseAt(vPlace, normal, sunlightAt(vPlace, vec3(0.0)));
    fragColor = vec4(mix(uFogColor.rgb, toDisplay(color * color * light), clarityAt(length(vPlace))), 1.0);
}

#endif
