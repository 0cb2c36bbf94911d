// The start of every shader for `Graphics::blit`: the vertex stage, and the fragment stage's inputs. One that defines
// HANDS_ON first gives the vertex stage a `handOn` of its own, to pass uniforms on as flat varyings (see View.glsl).

uniform vec4 _MainTex_TexelSize;  // the inverses of its width and height, then these themselves

#ifdef VERTEX

out vec2 vUv;

#ifdef HANDS_ON
void handOn();
#else
void handOn() {}
#endif

void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
    handOn();
}

#else

in vec2 vUv;
out vec4 fragColor;
uniform sampler2D _MainTex;
uniform sampler2D uCameraDepth;

#endif
