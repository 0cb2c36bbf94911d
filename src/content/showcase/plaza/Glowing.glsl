// The standard surface, with light of its own and light from the probes that each renderer sets for itself.
#include "engine/render/shaders/Object.glsl"
#include "engine/render/shaders/Lighting.glsl"

uniform vec4 _EmissionColor;
uniform vec4 _ProbeLight;

#ifdef VERTEX
void main() {
    emitVertex(placeOf(aPosition));
#ifdef LIT
    emitLight();
    vec3 energy = _ProbeLight.rgb * _ProbeLight.rgb;
#ifdef EMISSIVE
    energy += _EmissionColor.rgb * _EmissionColor.rgb;
#endif
    vShadedEnergy += vColor.rgb * vColor.rgb * energy;
#else
    vColor.rgb *= _EmissionColor.rgb;
#endif
}
#elif defined(LIT)
void main() { fragColor = finish(shade(surfacePicture())); }
#else
void main() { fragColor = finish(surfaceColor()); }
#endif
