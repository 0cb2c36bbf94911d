// The start of every camera effect. Each defines `handOn` for the vertex stage, and there copies its uniforms into flat
// varyings. Pictures hold display colours, which may exceed 1; light is mixed in their squares, the energies.
//
// A software rasteriser runs both sides of an `if`, but does leave a loop early. So work that most pixels can do without
// stands in loops whose length follows the pixel's need.
#define HANDS_ON
#include "engine/render/shaders/FullScreen.glsl"

#ifdef VERTEX
#define varying out
#else
#define varying in
#endif

#define saturate(x) clamp(x, 0.0, 1.0)

uniform mat4 uCameraProjection;

// What `distanceAt` needs to know of the camera.
vec4 depthShape() {
    return vec4(uCameraProjection[2][2], uCameraProjection[3][2], uCameraProjection[2][3], uCameraProjection[3][3]);
}

// From a value of the depth buffer to metres in front of the camera.
float distanceAt(float depth, vec4 shape) {
    float z = depth * 2.0 - 1.0;
    return (shape.y - z * shape.w) / (z * shape.z - shape.x);
}

float brightnessOf(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }
float peakOf(vec3 color) { return max(color.r, max(color.g, color.b)); }

#ifdef FRAGMENT

// This pixel of a texture as large as the target: much cheaper than a filtered read.
vec4 here(sampler2D picture) { return texelFetch(picture, ivec2(gl_FragCoord.xy), 0); }
vec4 at(sampler2D picture, vec2 uv) { return textureLod(picture, uv, 0.0); }

// From 0 to 1, and spread evenly over any few neighbouring pixels.
float dither() { return fract(dot(floor(gl_FragCoord.xy), vec2(0.75487767, 0.56984029))); }

#endif
