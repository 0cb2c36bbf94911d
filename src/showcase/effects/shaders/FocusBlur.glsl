// Passes 10 to 15 streak along a direction, 16 to 19 blur over a disc, 20 and 21 strengthen blurred highlights.
// Lengths are pixels of a picture 720 high.

flat varying vec2 vRadii;  // before and behind the focus
flat varying vec2 vPixel;  // in texture coordinates
flat varying vec2 vDirection;
flat varying vec3 vBoost;  // before and behind the focus, and the threshold

#ifdef VERTEX

uniform vec4 _BlurCoe, _Delta, _Param0;
uniform float _Param1;

void handOn() {
    vRadii = _BlurCoe.xy;
    vPixel = vec2(_MainTex_TexelSize.x * _MainTex_TexelSize.w, 1.0) / 720.0;
    vDirection = 2.0 * _Delta.xy * vPixel;
    vBoost = vec3(_Param0.xy, _Param1);
}

#else

uniform sampler2D _SecondTex, _ThirdTex;

vec2 radiiAt(vec2 uv) { return at(_SecondTex, uv).rg * vRadii; }

// What lies before the focus spreads over what is sharp, so a pixel also asks its surroundings how far to gather.
float nearRadiusAround(vec2 direction) {
    return max(radiiAt(vUv + direction * vRadii.x).x, radiiAt(vUv - direction * vRadii.x).x);
}

// A sample's energy and weight. It counts if its own blur reaches this far, which keeps sharp things from bleeding.
vec4 gather(sampler2D picture, vec2 uv, float away, float ownRadius) {
    vec3 color = at(picture, uv).rgb;
    vec2 radii = radiiAt(uv);
    float radius = max(radii.x, min(radii.y, ownRadius));
    return vec4(color * color, 1.0) * (saturate(radius - away + 1.0) * saturate(radius));
}

vec3 colorOf(vec4 sum) { return sqrt(sum.rgb / sum.a); }

#if PASS <= 15

const float mostPairs = PASS <= 11 ? 3.0 : PASS <= 13 ? 6.0 : 10.0;

vec4 alongStreak(float away, float ownRadius) { return gather(_MainTex, vUv + vDirection * away, abs(away), ownRadius); }

void main() {
    vec2 radii = here(_SecondTex).rg * vRadii;
    float own = radii.x + radii.y, reach = max(own, nearRadiusAround(vDirection));
    float pairs = clamp(ceil(reach * 0.6), 1.0, mostPairs), stride = reach / (pairs + 0.5);
    vec3 centre = here(_MainTex).rgb;
    vec4 sum = vec4(centre * centre, 1.0);
    for (float i = 1.0; i <= pairs; ++i) sum += alongStreak(i * stride, own) + alongStreak(-i * stride, own);
    fragColor = vec4(colorOf(sum), 1.0);
#if (PASS & 1) != 0
    fragColor = min(fragColor, here(_ThirdTex));
#endif
}

#elif PASS <= 19

// The first pass softens a small copy just enough to close the gaps between the samples of the second.
const bool isLast = (PASS & 1) != 0;
const float mostSamples = (PASS <= 17 ? 8.0 : 14.0) * (isLast ? 1.5 : 1.0);
const mat2 goldenTurn = mat2(-0.73736888, 0.67549029, -0.67549029, -0.73736888);

#if (PASS & 1) != 0
#define DISC_SOURCE _ThirdTex
#else
#define DISC_SOURCE _MainTex
#endif

void main() {
    vec2 radii = radiiAt(vUv);
    float around = max(nearRadiusAround(vec2(vPixel.x, 0.0)), nearRadiusAround(vec2(0.0, vPixel.y)));
    float own = radii.x + radii.y, reach = max(own, around);
    float samples = clamp(ceil(reach * reach * 0.5), 1.0, mostSamples);
    vec3 centre = at(DISC_SOURCE, vUv).rgb;
    vec4 sum = vec4(centre * centre, 1.0);
    vec2 heading = vec2(1.0, 0.0);
    for (float i = 1.0; i <= samples; ++i) {
        float away = reach * sqrt(i / (samples + 0.5));
        sum += gather(DISC_SOURCE, vUv + heading * vPixel * away, away, own);
        heading = goldenTurn * heading;
    }
    fragColor = vec4(mix(here(_MainTex).rgb, colorOf(sum), isLast ? saturate(0.6 * reach - 0.3) : 1.0), 1.0);
}

#elif PASS == 20

void main() {
    vec3 color = here(_MainTex).rgb;
    vec2 radii = radiiAt(vUv);
    float peak = max(peakOf(color), 1e-3);
    fragColor = vec4(color * (max(peak - vBoost.z, 0.0) / peak * saturate(0.5 * (radii.x + radii.y))), 1.0);
}

#else

void main() { fragColor = vec4(here(_MainTex).rgb + here(_ThirdTex).rgb * dot(here(_SecondTex).rg, vBoost.xy), 1.0); }

#endif
#endif
