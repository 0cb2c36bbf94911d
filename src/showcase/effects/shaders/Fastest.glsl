// For passes that look for the fastest motion. `_MainTex` is as large as the picture.
#include "showcase/effects/shaders/Effect.glsl"

flat varying vec2 vPictureSize;

#ifdef FRAGMENT

// Among the texels from `first` to `last`, as far as the texture has them.
vec4 fastestIn(sampler2D velocities, ivec2 first, ivec2 last) {
    first = max(first, 0);
    last = min(last, textureSize(velocities, 0) - 1);
    vec3 best = vec3(0.0);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            vec2 velocity = texelFetch(velocities, ivec2(x, y), 0).xy, pixels = velocity * vPictureSize;
            if (dot(pixels, pixels) > best.z) best = vec3(velocity, dot(pixels, pixels));
        }
    }
    return vec4(best.xy, 0.0, 1.0);
}

#endif
