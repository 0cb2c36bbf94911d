// Rippling water. The vertices' alpha is how deep it is.
#include "engine/render/shaders/Lighting.glsl"

varying vec3 vInTime;  // x and z in the world, and the time

#ifdef VERTEX

void main() {
    emitVertex(placeOf(aPosition));
    emitLight();
    vInTime = vec3(vPlace.xz + uEye.xz, uWind.w);
}

#else

// The surface's slope: three trains of waves, each bent by the one before.
vec2 ripples(vec2 at, float time) {
    vec2 swell = wave(at * mat2(0.11, 0.05, -0.04, 0.13) + time * vec2(0.11, 0.08));
    vec2 waves = wave(at * mat2(0.31, -0.27, 0.22, 0.41) + swell.yx * 0.21 - time * vec2(0.23, 0.31));
    vec2 chop = wave(at * mat2(1.13, 0.37, -0.59, 0.97) + waves.yx * 0.27 + time * vec2(0.47, -0.39));
    return swell * 0.02 + waves * 0.035 + chop * 0.035;
}

void main() {
    float range = length(vPlace);
    vec3 view = vPlace / range;
    vec2 slope = ripples(vInTime.xy, vInTime.z) / (1.0 + range * 0.03);  // far ripples would only flicker
    vec3 normal = normalize(vec3(slope.x, 1.0, slope.y));
    vec3 mirrored = reflect(view, normal);
    float grazing = 1.0 - abs(dot(view, normal));
    float mirroring = 0.06 + 0.72 * grazing * grazing * grazing * grazing;
    float glitter = 2.0 / (1.0 + (1.0 - dot(mirrored, vTowardsSun)) * 900.0);

    // The sky's colours follow the hour only through the light that it gives.
    vec3 sky = mix(vFogColor.rgb, sqrt(vSkyEnergy) * vec3(0.8, 1.0, 1.15), saturate(abs(mirrored.y) * 3.0));
    vec3 body = vColor.rgb * sqrt(diffuseLight(normal, 1.0));
    vec3 color = mix(body, sky, mirroring) + vSunEnergy * glitter;
    fragColor = finish(vec4(color, mix(vColor.a, 1.0, mirroring * saturate(vColor.a * 5.0))), range);
}

#endif
