/*
 * Supplies the colour arithmetic, the ellipsoid and the cloth shading that body parts are made
 * with, going through Color and back to packed RGB.
 */
#include "content/characters/body/BodyParts.h"

#include "content/kit/Noise.h"
#include "content/kit/Shapes.h"

namespace taltrove::content::humanoid {
namespace {

Rgb rgbOf(Color colour) {
    // Clamping keeps a brightened channel from spilling into its neighbour's byte; fractions are
    // cut off, so 0.5 gives 127.
    const auto byte = [](float channel) { return Rgb(clamp01(channel) * 255); };
    return byte(colour.r) << 16 | byte(colour.g) << 8 | byte(colour.b);
}

}  // namespace

Rgb shade(Rgb colour, float brightness) {
    return rgbOf(Color::hex(colour).shaded(brightness));
}

Rgb mix(Rgb first, Rgb second, float share) {
    return rgbOf(blend(Color::hex(first), Color::hex(second), share));
}

kit::Model ellipsoid(Vec3 centre, Vec3 radii, int sides) {
    return kit::sphere(1, sides).scaled(radii).at(centre);
}

kit::Model fabric(const kit::Model& model, Rgb colour, bool isCamouflage) {
    return painted(model, colour).shaded([isCamouflage](Vec3 point) {
        // Noise runs faster along y than across, which makes the folds lie level. Camouflage
        // instead cuts the noise into three flat tones: 0.5 falls in the middle one, 0.95.
        if (!isCamouflage) return 0.93f + 0.12f * kit::noise(point * Vec3{9, 22, 9});
        const float blotch = kit::noise(point * Vec3{17, 13, 17}, 3);
        return blotch < 0.38f ? 0.6f : blotch < 0.62f ? 0.95f : 1.25f;
    });
}

}  // namespace taltrove::content::humanoid
