// Colours, rust, door planks and apple skins.

#include "content/materials/Families.h"

namespace taltrove::content {
namespace {

using namespace kit;

struct Colour {
    const char* name;
    std::uint32_t rgb;
    // Any value above 0 also selects the glossier finish in `makeColour`, 0.85 instead of 0.5.
    float metal;
};

constexpr Colour colours[] = {
    {"QdiMatRed01", 0xd2362c, 0},         {"QdiMatBlu01", 0x2c66c8, 0},       {"QdiMatGreen01", 0x3c9e48, 0},
    {"QdiMatYel01", 0xf4c424, 0},         {"QdiMatRed02Met", 0xf0303c, 0.8f}, {"QdiMatBlu02Met", 0x4890ff, 0.8f},
    {"QdiMatGreen02Met", 0x38d878, 0.8f},
};

MaterialPtr makeColour(const Colour& colour) {
    const MaterialPtr made = Material::lit(Color::hex(colour.rgb));
    made->metal = colour.metal;
    made->gloss = colour.metal > 0 ? 0.85f : 0.5f;
    return made;
}

// One noise field, `decay`, drives both layers: it decides where rust replaces the coat and how
// dark that rust is. The fine `pits` roughen the border between them. With both at 0.5 the sum is
// 0.535, close to the 0.54 at which rust covers fully.
Color rustAt(Vec2 uv) {
    const float decay = clouds(uv, {9, 6}, 4, 1), pits = noise(uv, {70, 70}, 2);
    const auto dent = [](Vec2 at) { return std::abs(clouds(at, {6, 7}, 2, 3) - 0.5f); };
    // The difference between two samples slightly apart in v serves as a slope, which shades the
    // folds as if lit from one side. The clamp keeps the final brightness factor within 0.8 to
    // 1.2.
    const float wrinkles = std::clamp(9 * (dent(uv) - dent(uv + Vec2(0, 0.006f))), -0.2f, 0.2f);
    const Color rust =
        blend(Color::hex(0xb4642c), Color::hex(0x562e1e), progress(0.45f, 0.75f, decay) + 0.3f * pits - 0.1f);
    return blend(Color::hex(0x66807a), rust, smoothProgress(0.48f, 0.54f, decay + 0.07f * pits)).shaded(1 + wrinkles);
}

struct Planking {
    const char* name;
    int planks;
    std::uint32_t dark, light;
    float paintLeft;  ///< the share that old paint still covers
};

constexpr Planking plankings[] = {
    {"QdiDoor01Mat", 5, 0x462a1a, 0x74482a, 0},
    {"QdiDoor02Mat", 6, 0xc4965a, 0xe8c890, 0},
    {"QdiDoor03Mat", 4, 0x645a4c, 0x9c907c, 0.5f},
};

Color plankingAt(const Planking& planking, Vec2 uv) {
    const Patch plank = courses(uv, {planking.planks, 1});
    const Vec2 cut = uv + plank.id;  // each plank comes from another place in the log
    // About 22 rings cross the texture, bent by noise. `fract` makes a sawtooth, so the tone
    // climbs through a ring and drops abruptly at its edge.
    const float rings = glm::fract(cut.x * 22 + 4 * noise(cut, {9, 4}));
    const float tone = 0.35f * plank.id + 0.3f * rings + 0.35f * noise(cut, {100, 6}, 1);
    const Color wood = blend(Color::hex(planking.dark), Color::hex(planking.light), tone);
    // Paint holds where the clouds stay below `paintLeft`, with a soft edge 0.03 wide: at 0.5,
    // clouds of 0.485 give half paint.
    const float paint = progress(0, 0.03f, planking.paintLeft - clouds(cut, {18, 6}, 3, 2));
    // The last factor darkens the seams, falling from 1 to 0.4 as `local.x` goes from 0.45 to 0.49
    // on either side of the plank's middle.
    return blend(wood, Color::hex(0x5c8a80).shaded(0.9f + 0.2f * tone), paint)
        .shaded(0.4f + 0.6f * progress(0.49f, 0.45f, std::abs(plank.local.x)));
}

struct AppleSkin {
    const char* name;
    std::uint32_t ground, blush;
};

constexpr AppleSkin appleSkins[] = {{"Aple1_Grean", 0xc8dc58, 0x6cae28}, {"Aple1_Red", 0xf0b040, 0xc41c1c}};

Color appleSkinAt(const AppleSkin& skin, Vec2 uv) {
    // The blush dominates: with both noises at 0.5 this gives 0.845.
    const float ripeness = 0.42f + 0.55f * noise(uv, {3, 2}) + 0.3f * noise(uv, {48, 5}, 1);
    // Only noise above 0.88 brightens the skin, by up to a quarter, which leaves sparse speckles.
    return blend(Color::hex(skin.ground), Color::hex(skin.blush), ripeness)
        .shaded(1 + 0.25f * progress(0.88f, 1, noise(uv, {60, 40}, 2)));
}

MaterialPtr textured(int pixels, float gloss, Canvas::Shader shader) {
    const MaterialPtr made = Material::lit(colors::white, patternTexture(pixels, std::move(shader)));
    made->gloss = gloss;
    return made;
}

}  // namespace

// The recipes hold references to the table entries, so the tables must outlive them. They do at
// namespace scope; a table local to this function would leave a later recipe with a dangling
// reference.
void defineCoatings() {
    for (const Colour& colour : colours)
        defineMaterial(MaterialFamily::Colour, colour.name, [&colour] { return makeColour(colour); });
    defineMaterial(MaterialFamily::Rust, "QdiMatBarrelDistr", [] { return textured(256, 0.2f, rustAt); });
    for (const Planking& planking : plankings)
        defineMaterial(MaterialFamily::Door, planking.name, [&planking] {
            return textured(256, 0.2f, [&planking](Vec2 uv) { return plankingAt(planking, uv); });
        });
    for (const AppleSkin& skin : appleSkins)
        defineMaterial(MaterialFamily::Apple, skin.name,
                       [&skin] { return textured(128, 0.6f, [&skin](Vec2 uv) { return appleSkinAt(skin, uv); }); });
}

}  // namespace taltrove::content
