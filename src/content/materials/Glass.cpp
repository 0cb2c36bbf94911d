/*
 * Paints thirteen see-through panes as repeating textures and registers them as glass materials.
 * Each table row pairs a pattern function with a tint and an opacity. The pattern gets both as one
 * colour and returns the colour of a point, whose alpha sets how much shows through there. Recipes
 * run after registration and refer back to the rows, so the table must outlive them.
 */
#include <fmt/format.h>

#include "content/materials/Families.h"

namespace taltrove::content {
namespace {

using namespace kit;

constexpr int pixels = 192;

/// Faint slanting streaks, which tell the eye that a pane is there.
Color plain(Color tint, Vec2 uv) {
    const float streak = smoothProgress(0.6f, 0.8f, noise({uv.x - uv.y, 0}, {9, 1}));
    return blend(tint, colors::white.withAlpha(tint.a + 0.25f), 0.3f * streak);
}

Color frosted(Color tint, Vec2 uv) {
    return tint.withAlpha(tint.a + 0.2f * (noise(uv, {64, 64}) - 0.5f));
}

Color reeded(Color tint, Vec2 uv) {
    const float reed = glm::fract(uv.x * 16);
    return tint.shaded(0.8f + 0.3f * reed).withAlpha(tint.a + 0.35f * reed * reed);
}

// An edge distance up to `width` gives lead, and clear glass begins one pixel further in. That
// ramp lets a wire of 0.001 show, although a pixel is 1/192, about 0.005.
Color leaded(Color glass, const Patch& pane, float width, std::uint32_t lead) {
    return blend(Color::hex(lead), glass, progress(width, width + 1.f / pixels, pane.edge));
}

Color wired(Color tint, Vec2 uv) {
    return leaded(tint, courses(uv, {12, 12}), 0.001f, 0x565c62);
}

Color latticed(Color tint, Vec2 uv) {
    // The slanted axes turn the panes by 45 degrees. A step of 1 in uv.x moves them by (1, -1),
    // whole panes, so the repeats still meet.
    const Patch pane = courses({uv.x + uv.y, uv.y - uv.x}, {4, 4});
    return leaded(tint.withAlpha(tint.a + 0.2f * pane.id), pane, 0.009f, 0x34363c);
}

Color stained(Color tint, Vec2 uv) {
    const Patch pane = mosaic(uv, {6, 6});
    return leaded(Color::hsv(pane.id, 0.75f, 0.95f).withAlpha(tint.a), pane, 0.005f, 0x24242a);
}

struct Glass {
    Color (*pattern)(Color tint, Vec2 uv);
    std::uint32_t tint;
    float opacity;
};

constexpr Glass glasses[] = {
    {plain, 0xc4e2ec, 0.24f},   {plain, 0x3c8cf0, 0.42f}, {plain, 0x38c070, 0.42f}, {plain, 0xf4d434, 0.42f},
    {plain, 0xf08424, 0.46f},   {plain, 0xe42c34, 0.46f}, {plain, 0x9c4ce0, 0.44f}, {plain, 0x24282e, 0.6f},
    {frosted, 0xeaf2f4, 0.72f}, {reeded, 0xb4e0d8, 0.3f}, {wired, 0xc8dcd8, 0.3f},  {latticed, 0xe4e8c4, 0.22f},
    {stained, 0xffffff, 0.62f},
};

MaterialPtr makeGlass(const Glass& glass) {
    const auto pattern = [&glass](Vec2 uv) { return glass.pattern(Color::hex(glass.tint, glass.opacity), uv); };
    const MaterialPtr made = laidInMetres(Mapping::Box, 1, 0.95f, patternTexture(pixels, pattern));
    // laidInMetres leaves the blending alone, and the alpha in the texture needs this.
    made->blend = Blend::Alpha;
    return made;
}

}  // namespace

void defineGlass() {
    // Names follow the table's order, from Glass1_st to Glass13_st, so a row put in the middle
    // would rename those after it.
    int number = 0;
    for (const Glass& glass : glasses)
        defineMaterial(MaterialFamily::Glass, fmt::format("Glass{}_st", ++number),
                       [&glass] { return makeGlass(glass); });
}

}  // namespace taltrove::content
