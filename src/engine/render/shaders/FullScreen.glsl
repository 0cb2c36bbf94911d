// The start of every shader for `Graphics::blit`: the whole vertex stage, and the fragment stage's inputs.

#ifdef VERTEX

out vec2 vUv;

void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
}

#else

in vec2 vUv;
out vec4 fragColor;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;  // the inverses of its width and height, then these themselves
uniform sampler2D uCameraDepth;

#endif
