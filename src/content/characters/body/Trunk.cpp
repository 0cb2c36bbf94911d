/*
 * Models the trunk and whatever is worn on it. Garments are shells of one trunk form, and their
 * thickness decides which of them is seen where they overlap; skin is made only where a neckline
 * may leave it bare. Tops and bottoms meet at the waistline, under a belt or a longer top. These
 * parts go into the figure with a chain of bones down the spine, while a skirt is added separately
 * because it also follows the thighs.
 */
#include "content/characters/body/BodyParts.h"
#include "content/kit/Shapes.h"

namespace taltrove::content::humanoid {
namespace {

using kit::Model;

// Most tops start here, while the cloth of the seat reaches 0.01 higher. The belt spans 0.995 to
// 1.035 and so covers the overlap.
constexpr float waistline = 1.02f;
constexpr Rgb beltLeather = 0x35271e, buckleMetal = 0xc4c0b0;

Form trunkOf(Build build) {
    const std::vector<Form::Section> male{{0.83f, 0.004f, 0.004f},           {0.85f, 0.06f, 0.06f},
                                          {0.89f, 0.135f, 0.088f, -0.013f},  {0.95f, 0.165f, 0.103f, -0.015f},
                                          {1.02f, 0.155f, 0.102f, -0.003f},  {1.10f, 0.146f, 0.099f, 0.003f},
                                          {1.20f, 0.152f, 0.106f, 0.005f},   {1.30f, 0.166f, 0.118f, 0.007f},
                                          {1.38f, 0.176f, 0.11f, 0.001f},    {1.45f, 0.182f, 0.083f, -0.008f},
                                          {1.485f, 0.135f, 0.066f, -0.013f}, {1.515f, 0.058f, 0.052f, -0.013f},
                                          {1.52f, 0.004f, 0.004f, -0.013f}};
    const std::vector<Form::Section> female{{0.83f, 0.004f, 0.004f},          {0.85f, 0.06f, 0.06f},
                                            {0.89f, 0.135f, 0.088f, -0.017f}, {0.95f, 0.166f, 0.102f, -0.02f},
                                            {1.02f, 0.148f, 0.095f, -0.007f}, {1.11f, 0.116f, 0.08f, 0.003f},
                                            {1.20f, 0.124f, 0.086f, 0.005f},  {1.30f, 0.138f, 0.095f, 0.005f},
                                            {1.38f, 0.148f, 0.09f, 0},        {1.45f, 0.158f, 0.068f, -0.008f},
                                            {1.48f, 0.115f, 0.055f, -0.012f}, {1.508f, 0.048f, 0.044f, -0.012f},
                                            {1.513f, 0.004f, 0.004f, -0.012f}};
    Form trunk(build.isFemale ? female : male, 20, 0.032f);
    // Softens the effect of bulk: 1.2 widens the trunk by 1.14. The skirt uses the same factor and
    // must keep to it to fit.
    trunk.swell(0.3f + 0.7f * build.bulk).squareness = 0.14f;
    if (build.isFemale) {
        // Adds up to 0.036 of depth around 1.31. The offset is 0 within 0.05 of the middle, so the
        // shape is level across the centre and falls off beyond. The factor with z fades it out at
        // the sides and leaves the back alone. Clothes are shells of this form and take the same
        // shape.
        trunk.relief = [](Vec3 point) {
            const Vec2 offset = Vec2{std::max(std::abs(point.x) - 0.05f, 0.f), point.y - 1.31f} / Vec2{0.06f, 0.055f};
            return point + axis::forward * (0.036f * std::exp(-dot(offset, offset)) * progress(0, 0.05f, point.z));
        };
    }
    return trunk;
}

/// Dips to `front` on the chest and to `back` between the shoulder blades.
Form::Edge neckline(float front, float back, float width, float shoulders = 1.502f) {
    // The width is the angle at which a dip has run out. A vest with 1.39, 1.44, 50 and 1.495 is
    // at 1.39 in front, at 1.495 between 50 and 130 degrees, and at 1.44 in the middle of the
    // back. Angles must lie between -180 and 180.
    return [=](float angle) {
        const float round = std::abs(angle);
        return shoulders - (shoulders - front) * smoothProgress(width, 0, round) -
               (shoulders - back) * smoothProgress(180 - width, 180, round);
    };
}

Model belt(const Form& trunk, Rgb colour, Rgb buckle) {
    return painted(trunk.shell({waistline - 0.025f, waistline + 0.015f, 0.011f}), colour) +
           painted(kit::box({0.045f, 0.036f, 0.01f}).at(trunk.front(0, waistline - 0.005f, 0.012f)), buckle);
}

Model pouch(const Form& trunk, float angle, float y, Vec3 size, float offset) {
    // Turned by only 0.6 of its angle, since the trunk is wider than it is deep and its front
    // therefore curves away slowly: a pouch at 30 degrees turns by 18.
    return kit::box(size, 0.007f).turnedY(-angle * 0.6f).at(trunk.point(angle, y, offset));
}

Model collar(Build build, float opening) {
    Form band({{1.47f, 0.088f, 0.082f, -0.012f}, {1.505f, 0.072f, 0.071f, -0.013f}, {1.535f, 0.067f, 0.068f, -0.015f}},
              16, 0.03f);
    band.swell(build.isFemale ? 0.86f : build.bulk);
    // The opening is left out on either side of the front, and 0 gives a closed ring. The band has
    // no thickness, so it needs both sides drawn to be seen from within.
    return band.shell({band.bottom(), band.top(), 0, opening, 360 - opening}).twoSided();
}

Model jacket(const Form& trunk, const Avatar& avatar) {
    constexpr float hem = 0.97f, opening = 18, thickness = 0.014f;
    const Outfit& outfit = avatar.outfit;
    kit::Path zip;
    // Follows the front edge of the jacket at the middle of its thickness, which covers the side
    // of the shell, where no hem is made. Mirroring gives the other edge.
    for (float y = hem; y < 1.5f; y += 0.04f) zip.push_back(trunk.point(opening, y, thickness / 2));
    const Model trimmings = kit::tube(zip, 0.009f, 4).pairedX() + collar(avatar.build, 32) +
                            pouch(trunk, 48, 1.08f, {0.07f, 0.02f, 0.014f}, thickness).pairedX();
    // The shirt spans only 36 degrees to either side. The jacket opens at 18, so the shirt runs on
    // under it far enough to hide its own ends, and the belt likewise shows only in the opening.
    return fabric(trunk.shell({waistline, neckline(1.47f, 1.5f, 70), 0.003f, -36, 36}), outfit.trim) +
           fabric(trunk.shell({hem, trunk.top() - 0.007f, thickness, opening, 360 - opening}), outfit.topColour) +
           painted(trimmings, shade(outfit.topColour, 0.72f)) + belt(trunk, beltLeather, buckleMetal);
}

Model fatigues(const Form& trunk, const Avatar& avatar) {
    const Outfit& outfit = avatar.outfit;
    // Lowers the edge of the vest under the arms: 1.28 within 18 degrees of either side, back to
    // 1.45 from 48 degrees on.
    const auto armholes = [](float angle) {
        return 1.45f - 0.17f * smoothProgress(48, 18, std::abs(std::abs(angle) - 90));
    };
    Model pouches;
    // Placed at 0.032, further out than the vest at 0.022 that carries them.
    for (const float angle : {-30.f, 0.f, 30.f}) pouches += pouch(trunk, angle, 1.16f, {0.062f, 0.105f, 0.04f}, 0.032f);
    kit::Path strap;
    for (const Vec3 place :
         {Vec3{0.095f, 1.40f, 0.105f}, {0.1f, 1.5f, 0.03f}, {0.1f, 1.5f, -0.06f}, {0.095f, 1.40f, -0.11f}})
        strap.push_back(place * Vec3{1, 1, avatar.build.isFemale ? 0.85f : avatar.build.bulk});
    // Only the depth of the straps follows the build; their distance from the middle is fixed.
    return fabric(trunk.shell({waistline, trunk.top() - 0.007f, 0.005f}) + collar(avatar.build, 20), outfit.topColour,
                  true) +
           fabric(trunk.shell({1.08f, armholes, 0.022f}) + kit::tube(kit::spline(strap, 2), 0.017f, 5).pairedX(),
                  outfit.trim) +
           painted(pouches, shade(outfit.trim, 1.2f)) + belt(trunk, shade(outfit.trim, 0.7f), buckleMetal);
}

Model cuirass(const Form& trunk, const Outfit& outfit) {
    // Gives the upper rim, shifted down by an amount: 1.335 at the sides and back, 1.385 on the
    // chest. The trim uses it twice, so in front it runs from 1.373 to 1.391 and straddles the rim
    // of the plate.
    const auto edge = [](float lowered) {
        return [lowered](float angle) { return 1.335f - lowered + 0.05f * smoothProgress(75, 30, std::abs(angle)); };
    };
    return painted(trunk.shell({waistline, edge(0), 0.007f}), outfit.topColour) +
           painted(trunk.shell({edge(0.012f), edge(-0.006f), 0.011f}) + trunk.shell({1.19f, 1.205f, 0.01f}) +
                       trunk.shell({1.478f, 1.497f, 0.005f}),
                   outfit.trim) +
           belt(trunk, outfit.trim, 0xc02030);
}

Model top(const Form& trunk, const Avatar& avatar) {
    const Outfit& outfit = avatar.outfit;
    const auto cloth = [&](Form::Shell shell) { return fabric(trunk.shell(shell), outfit.topColour); };
    // A stripe has to be thicker than the cloth under it to be seen: 0.013 over 0.009 on the
    // T-shirt, 0.017 over 0.013 on the sweater.
    const auto stripe = [&](float from, float to, float thickness) {
        return painted(trunk.shell({from, to, thickness}), outfit.trim);
    };
    switch (outfit.top) {
        case Top::Vest:
            return cloth({waistline, neckline(1.39f, 1.44f, 50, 1.495f), 0.005f}) +
                   belt(trunk, beltLeather, buckleMetal);
        // Hangs below the waistline and covers the top of the seat, so it needs no belt.
        case Top::TShirt: return cloth({0.98f, neckline(1.465f, 1.5f, 70), 0.009f}) + stripe(1.16f, 1.2f, 0.013f);
        case Top::Sweater:
            return cloth({0.97f, trunk.top() - 0.007f, 0.013f}) + stripe(1.13f, 1.15f, 0.017f) +
                   stripe(1.175f, 1.195f, 0.017f) +
                   painted(collar(avatar.build, 0) + trunk.shell({0.96f, 0.995f, 0.016f}),
                           shade(outfit.topColour, 0.75f));
        case Top::Jacket: return jacket(trunk, avatar);
        case Top::Fatigues: return fatigues(trunk, avatar);
        case Top::Cuirass: return cuirass(trunk, outfit);
    }
    return {};
}

/// Pleated; towards its hem it goes with the thigh under it.
void addSkirt(Figure& figure, const Avatar& avatar) {
    Form skirt({{0.66f, 0.225f, 0.16f, -0.005f},
                {0.80f, 0.205f, 0.142f, -0.01f},
                {0.93f, 0.18f, 0.122f, -0.016f},
                {waistline, 0.15f, 0.098f, -0.007f}},
               24, 0.07f);
    skirt.swell(0.3f + 0.7f * avatar.build.bulk).squareness = 0.14f;
    // Pleats are twelve bands of light and dark, from 0.80 to 1.04, and not folds in the mesh.
    // Dividing x by 1.4 makes up for the skirt being that much wider than deep, which keeps the
    // bands even.
    const auto pleats = [](Vec3 point) { return 0.92f + 0.12f * std::cos(12 * std::atan2(point.x / 1.4f, point.z)); };
    figure.add(painted(skirt.whole().twoSided(), avatar.outfit.bottomColour).shaded(pleats), [](Vec3 point) {
        // The thighs take over from 0.99 down to 0.76, where they hold 0.9 of the weight, and
        // share it according to x. At the middle of the hem that gives 0.1 for the hips and 0.45
        // for each thigh, so the cloth there does not tear between the legs. The weights add up to
        // 1 everywhere.
        const float legs = 0.9f * smoothProgress(0.99f, 0.76f, point.y), right = smoothProgress(-0.07f, 0.07f, point.x);
        return BoneWeights{
            {Bone(Trunk::Hips).index, Bone(Side::Left, Limb::Thigh).index, Bone(Side::Right, Limb::Thigh).index},
            {1 - legs, legs * (1 - right), legs * right, 0}};
    });
}

}  // namespace

void addTrunk(Figure& figure, const Avatar& avatar) {
    const Outfit& outfit = avatar.outfit;
    const Form trunk = trunkOf(avatar.build);
    // Skin starts a little below the lowest point of the garment's upper edge: 1.38 for the vest,
    // whose neckline dips to 1.39, and 1.32 for the cuirass, which ends at 1.335. A deeper
    // neckline needs a lower value here, or a gap appears.
    const float lowestSkin = outfit.top == Top::Cuirass ? 1.32f : outfit.top == Top::Vest ? 1.38f : 1.45f;
    const Model seat = trunk.shell({trunk.bottom(), waistline + 0.01f, 0.003f});
    // The two blends cover 1.35 to 1.17 and 1.17 to 0.99. They meet without overlapping, so a
    // point is shared by at most two bones.
    figure.add(fabric(seat, outfit.bottomColour, outfit.bottom == Bottom::Fatigues) + top(trunk, avatar) +
                   painted(trunk.shell({lowestSkin, trunk.top()}), avatar.looks.skin),
               chain(Trunk::Chest, {{1.26f, 0.09f, Trunk::Spine}, {1.08f, 0.09f, Trunk::Hips}}));
    if (outfit.bottom == Bottom::Skirt) addSkirt(figure, avatar);
}

}  // namespace taltrove::content::humanoid
