// How blurred each pixel is: before the focus in red, behind it in green. Passes 0 and 1 follow a lens, 2 and 3 two
// lines over the distance. The even ones are for looking at.

flat varying vec4 vParams, vScale, vDepthShape;
flat varying float vPerFarPlane;

#ifdef VERTEX

uniform vec4 _BlurParams, _BlurCoe;

void handOn() {
    vParams = _BlurParams;
    vScale = _BlurCoe;
    vDepthShape = depthShape();
    vPerFarPlane = 1.0 / distanceAt(1.0, vDepthShape);
}

#else

#if PASS <= 1

const float fullBlur = 70.0;  // aperture times focal length, in square millimetres, that blurs the horizon fully

vec2 blurAt(float depth) {
    float behind = depth - vParams.z;
    float amount = saturate(abs(vParams.x * vParams.y) / fullBlur * (abs(behind) - vParams.w) / depth);
    return amount * (behind < 0.0 ? vec2(vScale.z, 0.0) : vec2(0.0, vScale.w));
}

#else

const float nearSign = PASS == 3 ? -1.0 : 1.0;

vec2 blurAt(float depth) {
    vec2 lines = depth * vParams.xz + vParams.yw;
    return saturate(depth < vScale.z ? vec2(nearSign * lines.x, 0.0) : vec2(0.0, lines.y));
}

#endif

void main() { fragColor = vec4(blurAt(distanceAt(here(uCameraDepth).r, vDepthShape) * vPerFarPlane), 0.0, 1.0); }

#endif
