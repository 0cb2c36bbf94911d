// Pass 0 finds what each polished pixel mirrors, as energy times certainty; pass 1 lays that over the picture.
#include "showcase/effects/shaders/Effect.glsl"

flat varying vec3 vRays;  // reach, thickness, intensity
flat varying vec4 vDepthShape;
flat varying vec2 vFocal;  // the projection's scale across and up
flat varying vec2 vTexel;

#ifdef VERTEX

uniform vec3 _Rays;

void handOn() {
    vRays = _Rays;
    vDepthShape = depthShape();
    vFocal = vec2(uCameraProjection[0][0], uCameraProjection[1][1]);
    vTexel = _MainTex_TexelSize.xy;
}

#elif PASS == 0

const float strides = 32.0;
const int halvings = 5;

float depthAt(vec2 uv) { return at(uCameraDepth, uv).r; }

// Between the camera's space and the picture's, where a point is its texture coordinates and its depth value.
// A straight line in one is straight in the other.
vec3 placeAt(vec2 uv) { return vec3((uv * 2.0 - 1.0) / vFocal, 1.0) * distanceAt(depthAt(uv), vDepthShape); }
vec3 pictured(vec3 place) { return 0.5 * vec3(place.xy * vFocal, place.z * vDepthShape.x + vDepthShape.y) / place.z + 0.5; }

// Towards the neighbour that lies on the same surface.
vec3 tangentAt(vec2 uv, vec3 place, vec2 stride) {
    vec3 ahead = placeAt(uv + stride) - place, behind = place - placeAt(uv - stride);
    return abs(ahead.z) < abs(behind.z) ? ahead : behind;
}

// From `start` to where the mirrored ray ends or leaves the picture.
vec3 wayFrom(vec3 start, vec3 place) {
    vec3 across = tangentAt(start.xy, place, vec2(3.0 * vTexel.x, 0.0));
    vec3 up = tangentAt(start.xy, place, vec2(0.0, 3.0 * vTexel.y));
    vec3 ray = reflect(normalize(place), normalize(cross(up, across)));
    float reach = min(vRays.x, 0.9 * place.z / max(-ray.z, 1e-4));  // it must stay in front of the camera
    vec3 way = pictured(place + ray * reach) - start;
    vec2 room = abs(step(0.0, way.xy) - start.xy) / max(abs(way.xy), 1e-5);
    return way * min(min(room.x, room.y), 1.0);
}

// In metres; negative in front of the visible surface.
float distanceBehindSurface(vec3 point) {
    return distanceAt(point.z, vDepthShape) - distanceAt(depthAt(point.xy), vDepthShape);
}

void main() {
    vec2 uv = (floor(gl_FragCoord.xy) * 2.0 + 0.5) * vTexel;
    vec3 start = vec3(uv, depthAt(uv));
    bool isPolished = texelFetch(_MainTex, ivec2(gl_FragCoord.xy) * 2, 0).a < 0.995 && start.z < 1.0;
    vec3 stride = wayFrom(start, placeAt(uv)) / strides;

    // Every other row starts half a stride later, and the next pass blends the rows.
    vec3 point = start + stride * (0.25 + fract(0.5 * gl_FragCoord.y));
    float steps = isPolished ? 0.0 : strides;
    for (; steps < strides && point.z < depthAt(point.xy); ++steps) point += stride;
    for (int i = steps < strides ? 0 : halvings; i < halvings; ++i) {
        stride *= 0.5;
        point += point.z < depthAt(point.xy) ? stride : -stride;
    }

    point += stride;
    vec4 seen = at(_MainTex, point.xy);
    vec2 margin = saturate((0.5 - abs(point.xy - 0.5)) * 12.0);
    float certainty = saturate(2.0 - abs(distanceBehindSurface(point)) / vRays.y) * margin.x * margin.y;
    fragColor = steps < strides ? vec4(seen.rgb * seen.rgb, 1.0) * certainty : vec4(0.0);
}

#else

uniform sampler2D _Mirrored;

void main() {
    vec4 surface = here(_MainTex);
    vec4 mirrored = 0.5 * (at(_Mirrored, vUv + vTexel) + at(_Mirrored, vUv - vTexel));
    float share = saturate((1.0 - surface.a) * vRays.z);
    fragColor = vec4(sqrt(surface.rgb * surface.rgb * (1.0 - share * mirrored.a) + mirrored.rgb * share), 1.0);
}

#endif
