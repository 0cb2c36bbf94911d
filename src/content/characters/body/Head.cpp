/*
 * Models the head, face and neck and hands the same skull on to the hair. Facial features are
 * placed by asking the skull for points on its front, so they sit on the surface whatever the
 * build. Paired features are modelled on one side and mirrored. Everything on the head moves
 * rigidly with it, and only the neck blends between bones.
 */
#include "content/characters/body/BodyParts.h"
#include "content/kit/Shapes.h"

namespace taltrove::content::humanoid {
namespace {

using kit::Model;

// Shared by the dents in the skull, the eyeballs and the shading of the sockets, which would drift
// apart if one of them used its own numbers.
constexpr float eyeHeight = 1.682f, eyeSpread = 0.032f, mouthHeight = 1.613f;

// A smooth hill that is 1 at its centre and about 0.37 at a distance of one radius.
float bump(Vec2 offset, Vec2 radii) {
    const Vec2 scaled = offset / radii;
    return std::exp(-dot(scaled, scaled));
}

Form skullOf(Build build) {
    const float jaw = build.isFemale ? 0.88f : 0.6f + 0.44f * build.bulk;
    Form skull({{1.562f, 0.002f, 0.002f, 0.062f},
                {1.568f, 0.028f * jaw, 0.030f, 0.054f},
                {1.590f, 0.055f * jaw, 0.062f, 0.030f},
                {1.620f, 0.034f + 0.035f * jaw, 0.083f, 0.014f},
                {1.660f, 0.075f, 0.093f, 0.006f},
                {1.705f, 0.078f, 0.098f, 0.002f},
                {1.745f, 0.073f, 0.091f, 0},
                {1.775f, 0.055f, 0.070f, -0.003f},
                {1.792f, 0.028f, 0.036f, -0.005f},
                {1.797f, 0.002f, 0.002f, -0.005f}},
               22, 0.016f);
    skull.squareness = 0.1f;
    // Presses both eye sockets in by up to 0.005. The back of the head has the same x and y, so it
    // is excluded by z.
    skull.relief = [](Vec3 point) {
        const float socket = bump({std::abs(point.x) - eyeSpread, point.y - eyeHeight}, {0.022f, 0.014f});
        return point - axis::forward * (point.z > 0 ? 0.005f * socket : 0);
    };
    return skull;
}

/// A line on the face through points given across and up.
Model stroke(const Form& skull, std::initializer_list<Vec2> points, float from, float to, float offset = 0.001f) {
    kit::Path path;
    for (const Vec2 point : points) path.push_back(skull.front(point.x, point.y, offset));
    return kit::taperedTube(kit::spline(path, 2), from, to, 4);
}

Model rightEye(const Avatar& avatar, const Form& skull) {
    constexpr float x = eyeSpread, y = eyeHeight;
    const bool isFemale = avatar.build.isFemale;
    // Each layer reaches a little further forward than the one before, so that it shows: the white
    // to 0.005, the iris to 0.006 and the pupil to 0.0066.
    const Model ball = painted(ellipsoid({0, 0, 0}, {0.0155f, 0.0078f, 0.005f}), 0xf4f0ea) +
                       painted(ellipsoid({-0.001f, 0.0005f, 0.003f}, {0.0072f, 0.0072f, 0.003f}), avatar.looks.eyes) +
                       painted(ellipsoid({-0.001f, 0.0005f, 0.005f}, {0.0034f, 0.0034f, 0.0016f}, 6), 0x101010);
    const float lash = isFemale ? 0.0021f : 0.0014f, brow = isFemale ? 0.0026f : 0.0042f;
    const Model lid =
        stroke(skull, {{x - 0.016f, y}, {x - 0.002f, y + 0.0075f}, {x + 0.017f, y + 0.001f}}, 0.0012f, lash, 0.003f);
    const Model eyebrow =
        stroke(skull, {{x - 0.018f, y + 0.019f}, {x + 0.004f, y + 0.023f}, {x + 0.022f, y + 0.018f}}, brow, brow / 2);
    // The ball is turned about its own centre to follow the curve of the face, and only then moved
    // into its socket. Lid and eyebrow already lie on the skull.
    return ball.turnedY(14).at(skull.front(x, y, 0.0005f)) +
           painted(lid, shade(avatar.looks.skin, isFemale ? 0.2f : 0.4f)) +
           painted(eyebrow, shade(avatar.looks.hair, 0.75f));
}

Model nose(const Avatar& avatar, const Form& skull) {
    // The nose is centred on the depth of the face at this height, so its back half is buried in
    // the skull and only the front half shows.
    const float face = skull.front(0, 1.65f).z;
    Form bridge({{1.635f, 0.002f, 0.002f, face},
                 {1.639f, 0.015f, 0.015f, face},
                 {1.648f, 0.0145f, 0.021f, face},
                 {1.668f, 0.009f, 0.013f, face},
                 {1.700f, 0.006f, 0.004f, face - 0.004f}},
                8, 0.012f);
    return painted(bridge.swell(avatar.build.isFemale ? 0.84f : 1).whole(), mix(avatar.looks.skin, 0xc06050, 0.08f));
}

Model mouth(const Avatar& avatar, const Form& skull) {
    const bool isFemale = avatar.build.isFemale;
    // A full beard is a shell 0.005 thick, so the lips move out to 0.006 to stay visible in front
    // of it.
    const float offset = avatar.looks.beard == Beard::Full ? 0.006f : 0.001f;
    const Rgb lips = mix(avatar.looks.skin, 0xa8303c, isFemale ? 0.55f : 0.25f);
    const float fullness = isFemale ? 0.0048f : 0.0036f;
    const Vec3 middle = skull.front(0, mouthHeight, offset - 0.002f);
    const Model line =
        stroke(skull, {{-0.022f, mouthHeight + 0.002f}, {0, mouthHeight}, {0.022f, mouthHeight + 0.002f}}, 0.0012f,
               0.0012f, offset + 0.002f);
    return painted(ellipsoid(middle + axis::up * 0.003f, {0.019f, fullness * 0.8f, 0.005f}) +
                       ellipsoid(middle - axis::up * 0.004f, {0.016f, fullness, 0.005f}),
                   lips) +
           painted(line, shade(lips, 0.5f));
}

Model beard(const Looks& looks, const Form& skull) {
    const auto moustache = [&] {
        return stroke(skull, {{0, 1.628f}, {0.016f, 1.625f}, {0.028f, 1.612f}}, 0.0055f, 0.003f, 0.004f).pairedX();
    };
    // The top of a full beard is at 1.622 in front, just above the mouth, and climbs to 1.677 at
    // the sides.
    const auto cheekLine = [](float angle) { return 1.622f + 0.055f * smoothProgress(25, 90, std::abs(angle)); };
    switch (looks.beard) {
        case Beard::Moustache: return painted(moustache(), looks.hair);
        case Beard::Full:
            return painted(skull.shell({skull.bottom(), cheekLine, 0.005f, -98, 98}) + moustache(), looks.hair);
        // Stubble has no model of its own; it is tinted into the skin by the complexion.
        default: return {};
    }
}

/// Warm cheeks, shaded eye sockets, and the shadow of a beard.
Model complexion(const Model& skin, const Looks& looks) {
    // The skin colour must be painted first, since the edits blend from the colour that a vertex
    // already has.
    return painted(skin, looks.skin).edited([&](Model::Vertex& vertex) {
        const Vec2 place{std::abs(vertex.position.x), vertex.position.y};
        if (vertex.position.z < 0) return;
        const float cheek = bump(place - Vec2{0.048f, 1.645f}, {0.022f, 0.02f});
        const float socket = bump(place - Vec2{eyeSpread, eyeHeight + 0.004f}, {0.022f, 0.014f});
        // Full below 1.62 at the middle of the face and gone above 1.645. The limit rises by 0.3
        // of the distance from the middle, to follow the jaw.
        const float stubble =
            looks.beard == Beard::Stubble ? smoothProgress(1.645f, 1.62f, place.y - 0.3f * place.x) : 0;
        vertex.color = blend(vertex.color, Color::hex(0xd05050), 0.14f * cheek).shaded(1 - 0.14f * socket);
        vertex.color = blend(vertex.color, Color::hex(looks.hair), 0.35f * stubble);
    });
}

}  // namespace

void addHead(Figure& figure, const Avatar& avatar) {
    const Form skull = skullOf(avatar.build);
    const Model ear = ellipsoid({0, 0, 0}, {0.007f, 0.025f, 0.015f}).turnedY(-25).at(0.078f, 1.668f, -0.004f);
    figure.add(complexion(skull.whole(), avatar.looks) + painted(ear.pairedX(), shade(avatar.looks.skin, 0.94f)) +
                   rightEye(avatar, skull).pairedX() + nose(avatar, skull) + mouth(avatar, skull) +
                   beard(avatar.looks, skull),
               rigid(Trunk::Head));

    // The neck reaches up past the chin and down into the trunk, so that its open-looking ends
    // stay hidden when the joints bend.
    Form neck({{1.46f, 0.062f, 0.06f, -0.012f}, {1.53f, 0.051f, 0.053f, -0.008f}, {1.63f, 0.052f, 0.056f, -0.004f}}, 12,
              0.035f);
    neck.swell(avatar.build.isFemale ? 0.84f : avatar.build.bulk);
    figure.add(painted(neck.whole(), shade(avatar.looks.skin, 0.93f)),
               chain(Trunk::Head, {{joint::head, 0.035f, Trunk::Neck}, {joint::neck, 0.03f, Trunk::Chest}}));
    addHair(figure, avatar, skull);
}

}  // namespace taltrove::content::humanoid
