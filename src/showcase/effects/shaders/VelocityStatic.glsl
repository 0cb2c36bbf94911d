// Keeps the motion of tracked objects where they show, and gives every other pixel the motion that the camera lends it.
#include "showcase/effects/shaders/Effect.glsl"

varying vec3 vBeforeAtMidDepth;  // in the clip space of the frame before, without depth
flat varying vec3 vBeforePerDepth;
flat varying vec4 vDepthShape;
flat varying float vFraction;

#ifdef VERTEX

uniform mat4 u_CurrentClipToPreviousHPos;
uniform float u_VelocityFramerateFraction;

void handOn() {
    vBeforeAtMidDepth = (u_CurrentClipToPreviousHPos * vec4(gl_Position.xy, 0.0, 1.0)).xyw;
    vBeforePerDepth = u_CurrentClipToPreviousHPos[2].xyw;
    vDepthShape = depthShape();
    vFraction = u_VelocityFramerateFraction;
}

#else

const float sameSurface = 1.02;  // the ratio of distances up to which a tracked object is not hidden

void main() {
    float depth = here(uCameraDepth).r, range = distanceAt(depth, vDepthShape);
    vec3 before = vBeforeAtMidDepth + vBeforePerDepth * (depth * 2.0 - 1.0);
    vec2 moved = vUv - (0.5 * before.xy / max(before.z, 1e-3) + 0.5);
    vec3 tracked = here(_MainTex).xyz;
    bool showsTracked = tracked.z > 0.0 && tracked.z < range * sameSurface;
    fragColor = vec4(showsTracked ? tracked.xy : clamp(moved * vFraction, -1.0, 1.0), range, 1.0);
}

#endif
