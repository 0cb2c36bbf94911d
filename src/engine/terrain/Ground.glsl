// A terrain's surface; see Ground.h.
#include "engine/render/shaders/Lighting.glsl"

uniform sampler2D uWeights;
uniform sampler2D uSlopes;
uniform vec4 uToWeights;
uniform vec4 uToSlopes;
uniform mat4 uDarkest;  // a column for each layer
uniform mat4 uRanges;

varying vec4 vOnMaps;
#ifdef CLIFFS
varying float vRise;  // the height, in tiles
#endif

#ifdef SOFTWARE
flat varying mat3x4 vDarkest, vRanges;
#else
#define vDarkest mat3x4(transpose(uDarkest))
#define vRanges mat3x4(transpose(uRanges))
#endif

#ifdef VERTEX

void main() {
    emitVertex(placeOf(aPosition));
    emitLight(vec3(0.0));
    vUv = aPosition.xz * uTiling;
#ifdef CLIFFS
    vRise = aPosition.y * uTiling.x;
#endif
    vOnMaps = aPosition.xzxz * vec4(uToWeights.xy, uToSlopes.xy) + vec4(uToWeights.zw, uToSlopes.zw);
#ifdef SOFTWARE
    vDarkest = mat3x4(transpose(uDarkest));
    vRanges = mat3x4(transpose(uRanges));
#endif
}

#else

const float sharperMips = -0.8;  // the ground is mostly seen at a flat angle

void main() {
    vec2 tiles = vUv;
    vec4 shares = texture(uWeights, vOnMaps.xy);
    vec4 slope = texture(uSlopes, vOnMaps.zw) * 2.0 - 1.0;
#ifdef CLIFFS
    vec3 facet = abs(normalize(cross(dFdx(vPlace), dFdy(vPlace))));
    bool isSheer = facet.y < 0.3;
    if (isSheer) tiles = vec2(facet.x > 1.3 * facet.z ? vUv.y : vUv.x, vRise);  // a diagonal wall must not waver
    shares = mix(shares, vec4(0.0, 0.0, 1.0, 0.0), isSheer ? 1.0 : smoothstep(0.75, 0.9, length(slope.xy)));
#endif
    tiles += 0.17 * wave(tiles.yx * vec2(0.173, 0.211) + tiles * 0.067);  // bends the rows of repeats
    vec4 patterns = texture(uTexture, tiles, sharperMips);

    // Where layers meet, the bright parts of each stand out of the other.
    vec4 weights = shares * (patterns + 0.25);
    weights *= weights;
    vec3 color = (weights * vDarkest + weights * patterns * vRanges) / (dot(weights, vec4(1.0)) + 1e-6);
    color *= 1.0 + slope.z * 0.16 + slope.w * vec3(0.16, 0.04, -0.04);

    vec3 normal = vec3(slope.x, sqrt(max(1.0 - dot(slope.xy, slope.xy), 0.0)), slope.y);
    fragColor = finish(vec4(toDisplay(color * color * diffuseLight(normal, sunlight())), 1.0));
}

#endif
