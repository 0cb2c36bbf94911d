// Draws how far a surface has moved since the frame before, in shares of the picture, and its distance.
// Whoever includes it defines PREVIOUS_POSITION: where the vertex was, in the object's space.
#include "engine/render/shaders/Object.glsl"

varying vec3 vNow, vBefore;  // in clip space, without depth
flat varying float vFraction;

#ifdef VERTEX

uniform mat4 u_PreviousMVP;
uniform float u_VelocityFramerateFraction;

void main() {
    gl_Position = uToClip * vec4(placeOf(aPosition), 1.0);
    vNow = gl_Position.xyw;
    vBefore = (u_PreviousMVP * vec4(PREVIOUS_POSITION, 1.0)).xyw;
    vFraction = u_VelocityFramerateFraction;
}

#else

void main() {
    vec2 moved = 0.5 * (vNow.xy / vNow.z - vBefore.xy / max(vBefore.z, 1e-3));
    fragColor = vec4(clamp(moved * vFraction, -1.0, 1.0), vNow.z, 1.0);
}

#endif
