// The fastest motion in each tile and the eight around it: all that can smear into it.
#include "showcase/effects/shaders/Fastest.glsl"

#ifdef VERTEX

void handOn() { vPictureSize = _MainTex_TexelSize.zw; }

#else

uniform sampler2D u_TileMaxTexture;

void main() {
    ivec2 tile = ivec2(gl_FragCoord.xy);
    fragColor = fastestIn(u_TileMaxTexture, tile - 1, tile + 1);
}

#endif
