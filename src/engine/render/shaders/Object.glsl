// The start of every shader for objects. The least one is:
//
//     #ifdef VERTEX
//     void main() { emitVertex(placeOf(aPosition)); }
//     #else
//     void main() { fragColor = finish(surfaceColor()); }
//     #endif
//
// TEXTURED, CUTOUT, BLENDED, SWAYING, LIT and SHINY follow from the material, LAMPS and PROBE from where the object
// stands, SMALL_FACES from both, and UNSHADOWED from a scene where no sun casts shadows.
#include "engine/render/shaders/View.glsl"

uniform vec4 uSurface[6];
#define uColor uSurface[0]
#define uTiling uSurface[1].xy
#define uOffset uSurface[1].zw
#define uIsBoxMapped uSurface[2].x
#define uIsWorldMapped uSurface[2].y
#define uSway uSurface[2].z
#define uProbeIntensity uSurface[2].w
#define uGloss uSurface[3].x
#define uMetal uSurface[3].y
#define uSharpness uSurface[3].z
#define uTranslucency uSurface[3].w
#define uEmission uSurface[4].rgb
#define uCovers uSurface[4].w
#define uHasFog uSurface[5].x

varying vec3 vPlace;  // from the eye, along the world's axes
varying vec3 vNormal;
varying vec2 vUv;
varying vec4 vColor;  // of the material, the renderer and the vertex together
flat varying vec4 vFogShape;
flat varying vec4 vFogColor;  // a: 1 if the surface covers what is behind it, 0 if it adds to it

#ifdef VERTEX

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aNormal;  // w: the axis of a box mapping
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aRowX;
layout(location = 5) in vec4 aRowY;
layout(location = 6) in vec4 aRowZ;
layout(location = 7) in vec4 aTint;

vec3 objectOrigin() { return vec3(aRowX.w, aRowY.w, aRowZ.w); }
vec3 toWorldAxes(vec3 local) { return vec3(dot(aRowX.xyz, local), dot(aRowY.xyz, local), dot(aRowZ.xyz, local)); }
vec3 placeOf(vec3 local) { return toWorldAxes(local) + (objectOrigin() - uEye.xyz); }

// How far the wind pushes something of sway 1 at that place in the world.
vec3 windAt(vec3 world) {
    float gust = wave(vec2(dot(world.xz, vec2(0.031, 0.023)) - uWind.w * 0.23)).x;
    vec2 flutter = wave(world.zx * 0.37 + world.y * 0.29 + uWind.w * vec2(0.61, 0.83));
    vec2 push = uWind.xy * (0.4 + 0.6 * gust) + flutter * uWind.z * 0.5;
    return vec3(push.x, 0.0, push.y);
}

vec2 acrossBoxAxis(vec3 v) { return vec2(aNormal.w < 0.5 ? v.z : v.x, abs(aNormal.w - 1.0) < 0.5 ? v.z : v.y); }

void emitVertex(vec3 place) {
    vec3 squaredScale = max(aRowX.xyz * aRowX.xyz + aRowY.xyz * aRowY.xyz + aRowZ.xyz * aRowZ.xyz, 1e-12);
    vec3 unscale = inversesqrt(squaredScale);
    vec3 scale = squaredScale * unscale;
    vec3 originAlongAxes = (aRowX.xyz * aRowX.w + aRowY.xyz * aRowY.w + aRowZ.xyz * aRowZ.w) * unscale;
    vec2 uv = mix(aUv, aUv * acrossBoxAxis(scale), uIsBoxMapped);
    uv = mix(uv, acrossBoxAxis(aPosition * scale + originAlongAxes), uIsWorldMapped);

    vPlace = place;
    vNormal = normalize(toWorldAxes(aNormal.xyz * unscale * unscale));
    vUv = uv * uTiling + uOffset;
    vColor = aColor * aTint * uColor;
    vFogShape = mix(vec4(0.0, 0.0, 0.0, 1.0), uFogShape, uHasFog);
    vFogColor = vec4(uFogColor.rgb, 1.0) * uCovers;
    gl_Position = uToClip * vec4(place, 1.0);
}

#else

uniform sampler2D uTexture;
out vec4 fragColor;

vec4 surfacePicture() {
    vec4 picture = vec4(1.0);
#ifdef TEXTURED
    picture = texture(uTexture, vUv);
#endif
#ifdef CUTOUT
    if (picture.a * vColor.a < 0.5) discard;
#endif
    return picture;
}

vec4 surfaceColor() { return vColor * surfacePicture(); }

// Adds fog to a display colour, and readies it for the material's blending, which expects alpha multiplied in.
vec4 finish(vec4 color, float range) {
    vec3 hazy = mix(vFogColor.rgb, color.rgb, clarityAt(range, vFogShape));
#ifdef BLENDED
    return vec4(hazy, vFogColor.a) * saturate(color.a);
#else
    return vec4(hazy, 1.0);
#endif
}

vec4 finish(vec4 color) { return finish(color, length(vPlace)); }

#endif
