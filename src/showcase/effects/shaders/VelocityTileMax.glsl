// The fastest motion in each tile.
#include "showcase/effects/shaders/Fastest.glsl"

flat varying int vEdge;

#ifdef VERTEX

uniform int u_TexelsInTile;

void handOn() {
    vPictureSize = _MainTex_TexelSize.zw;
    vEdge = u_TexelsInTile;
}

#else

uniform sampler2D u_VelocityTexture;

void main() {
    ivec2 corner = ivec2(gl_FragCoord.xy) * vEdge;
    fragColor = fastestIn(u_VelocityTexture, corner, corner + vEdge - 1);
}

#endif
