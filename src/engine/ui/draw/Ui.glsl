// The rectangles of the interface: plain, through the glyph cache (COVERAGE) or with a texture (PICTURE).

#ifdef VERTEX
layout(location = 0) in vec2 position;  // pixels from the top left
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

uniform vec2 windowSize;

out vec2 sheetPoint;
flat out vec4 tint;

void main() {
    sheetPoint = uv;
    tint = color;
    gl_Position = vec4((position / windowSize * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 sheetPoint;
flat in vec4 tint;

uniform sampler2D sheet;

out vec4 result;

void main() {
#if defined(COVERAGE)
    result = vec4(tint.rgb, tint.a * texture(sheet, sheetPoint).r);
#elif defined(PICTURE)
    result = tint * texture(sheet, sheetPoint);
#else
    result = tint;
#endif
}
#endif
