// Moving water: the texture is laid on twice, once still and once by a detail mapping that the renderer scrolls.
#include "engine/render/shaders/Object.glsl"
#include "engine/render/shaders/Lighting.glsl"

uniform vec4 _DetailAlbedoMap_ST;
varying vec2 vDetailUv;

#ifdef VERTEX
void main() {
    emitVertex(placeOf(aPosition));
    emitLight();
    vDetailUv = aUv * _DetailAlbedoMap_ST.xy + _DetailAlbedoMap_ST.zw;
}
#else
void main() {
    float crest = texture(uTexture, vUv).r * texture(uTexture, vDetailUv).r;
    fragColor = finish(shade(vec4(vec3(0.72 + 1.1 * crest * crest), 0.55 + crest)));
}
#endif
