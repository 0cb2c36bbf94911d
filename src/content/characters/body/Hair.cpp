/*
 * Builds hair and headgear round the skull and adds them to the figure. Most pieces are shells of
 * the skull whose lower edge is a function of the angle; cuts with more volume add a warp, a
 * hanging curtain or a tube. The choice of headgear comes first, because it decides how thick the
 * scalp hair may be. Hair then bends with the neck, while headgear stays rigid on the head.
 */
#include "content/characters/body/BodyParts.h"
#include "content/kit/Noise.h"
#include "content/kit/Shapes.h"

namespace taltrove::content::humanoid {
namespace {

using kit::Model;

/// From the forehead down the temples, over the ears and to the nape.
Form::Edge hairline(float forehead, float parting = 0) {
    // The edge starts at the forehead height in front, has come down to 1.688 by 80 degrees
    // whatever that height was, and loses another 0.07 towards the nape, ending at 1.618.
    return [=](float angle) {
        const float round = std::abs(angle);
        // The sine has the sign of the angle, so a parting lifts the edge on one side and lowers
        // it on the other. It peaks near 40 degrees and is gone by 75.
        const float sweep = parting * std::sin(radians(angle) * 2.2f) * smoothProgress(75, 40, round);
        return forehead + sweep - (forehead - 1.688f) * smoothProgress(35, 80, round) -
               0.07f * smoothProgress(95, 150, round);
    };
}

/// An edge that is level over the brow and drops towards the back.
Form::Edge brim(float front, float back) {
    return [=](float angle) { return blend(front, back, smoothProgress(40, 140, std::abs(angle))); };
}

/// Hair that hangs round the sides and the back, down to that height.
Model curtain(float bottom) {
    // Longer hair hangs further back: the lowest section is centred at z = -0.05 for a bottom of
    // 1.42, but at -0.017 for 1.585. The bottom must stay below 1.64 to keep the sections in
    // rising order.
    const Form fall({{bottom, 0.074f, 0.072f, -0.050f + 0.2f * (bottom - 1.42f)},
                     {bottom + 0.03f, 0.086f, 0.086f, -0.046f + 0.2f * (bottom - 1.42f)},
                     {1.67f, 0.092f, 0.108f, -0.003f},
                     {1.72f, 0.090f, 0.108f, 0},
                     {1.765f, 0.071f, 0.088f, -0.002f}},
                    22, 0.035f);
    // Angles run from 52 to 308 here, so they are folded into the distance from the front: 308
    // becomes 52. The edge is at 1.6 beside the face and reaches the bottom from 110 degrees on.
    const auto tips = [bottom](float angle) {
        return bottom + (1.6f - bottom) * smoothProgress(110, 55, 180 - std::abs(180 - angle));
    };
    return fall.shell({tips, fall.top(), 0, 52, 308}).twoSided();
}

// Points below 1.73 stay where they are, so the sides and the nape keep their edge. Above, noise
// raises tufts, and the front gets an extra lift.
Model tousled(const Model& hair, float height) {
    return hair.warped([height](Vec3 point) {
        const float tuft = 0.5f + kit::noise(point * 38.f);
        const float onTop = smoothProgress(1.73f, 1.79f, point.y);
        return point + Vec3{0, height * tuft * onTop, height * onTop * smoothProgress(0, 0.08f, point.z)};
    });
}

Model curly(const Model& hair) {
    return hair.warped([](Vec3 point) {
        const Vec3 outwards = point - Vec3{0, 1.69f, 0.02f};
        return point + outwards * (0.22f * kit::noise(point * 42.f));
    });
}

// Under headgear the scalp shrinks to 0.004, thinner than the crowns of the cap, beret and helmet,
// so that it stays beneath them. Curtain, bun and tail keep their size.
Model hairOf(HairCut cut, const Form& skull, bool isCovered) {
    const auto scalp = [&](float forehead, float thickness, float parting = 0) {
        return skull.shell({hairline(forehead, parting), skull.top(), isCovered ? 0.004f : thickness});
    };
    switch (cut) {
        case HairCut::Bald: return {};
        case HairCut::Crop: return scalp(1.752f, 0.004f);
        case HairCut::Short: return tousled(scalp(1.745f, 0.008f, 0.006f), 0.011f);
        case HairCut::Curly: return curly(scalp(1.742f, 0.022f));
        case HairCut::Bob: return scalp(1.722f, 0.012f, 0.006f) + curtain(1.585f);
        case HairCut::Long: return scalp(1.742f, 0.012f, 0.012f) + curtain(1.42f);
        case HairCut::Bun:
            return scalp(1.745f, 0.008f, 0.008f) + ellipsoid({0, 1.70f, -0.125f}, {0.042f, 0.04f, 0.038f}, 10);
        case HairCut::Ponytail: {
            const kit::Path tail =
                kit::spline({{0, 1.72f, -0.09f}, {0, 1.715f, -0.14f}, {0, 1.63f, -0.16f}, {0, 1.49f, -0.14f}});
            return scalp(1.745f, 0.008f, 0.008f) + kit::taperedTube(tail, 0.028f, 0.01f, 8);
        }
    }
    return {};
}

Model headgear(const Outfit& outfit, const Form& skull) {
    const auto crown = [&](float front, float back, float thickness) {
        return skull.shell({brim(front, back), skull.top(), thickness});
    };
    switch (outfit.headgear) {
        case Headgear::None: return {};
        case Headgear::Cap: {
            // Turned while still centred on the origin, so that it tilts about its own middle
            // before it is moved to the brow.
            const Model peak = ellipsoid({0, 0, 0}, {0.07f, 0.005f, 0.075f}, 12).turnedX(9).at(0, 1.731f, 0.1f);
            return painted(crown(1.728f, 1.705f, 0.012f), outfit.trim) + painted(peak, shade(outfit.trim, 0.75f));
        }
        case Headgear::Beret: {
            const Model top = ellipsoid({0, 0, 0}, {0.105f, 0.034f, 0.112f}, 14).turnedZ(-15).at(0.016f, 1.778f, 0);
            return painted(crown(1.735f, 1.715f, 0.008f) + top, outfit.trim) +
                   painted(ellipsoid(skull.front(-0.035f, 1.765f, 0.024f), {0.009f, 0.011f, 0.004f}), 0xe0b040);
        }
        case Headgear::Helmet: {
            // Places are an angle and a height on the skull, from the side of the head to under
            // the chin; mirroring supplies the other half.
            kit::Path strap;
            for (const Vec2 place : {Vec2{78, 1.7f}, {72, 1.63f}, {60, 1.585f}, {0, 1.566f}})
                strap.push_back(skull.point(place.x, place.y, 0.002f));
            return fabric(crown(1.722f, 1.665f, 0.024f), outfit.topColour, true) +
                   painted(kit::tube(kit::spline(strap, 2), 0.004f, 4).pairedX(), shade(outfit.trim, 0.7f));
        }
        // The lower edge is level, and the upper one rises within 22 degrees of the front, from
        // 1.74 to a peak of 1.758 behind the stone.
        case Headgear::Circlet:
            return painted(skull.shell({1.728f,
                                        [](float angle) { return 1.74f + 0.018f * progress(22, 0, std::abs(angle)); },
                                        0.015f}),
                           outfit.trim) +
                   painted(ellipsoid(skull.front(0, 1.741f, 0.017f), {0.007f, 0.009f, 0.004f}), 0xc02030);
    }
    return {};
}

}  // namespace

void addHair(Figure& figure, const Avatar& avatar, const Form& skull) {
    const Headgear gear = avatar.outfit.headgear;
    const Model hair = hairOf(avatar.looks.cut, skull, gear != Headgear::None && gear != Headgear::Circlet);
    // The noise changes about six times faster across than upwards, which draws it out into
    // vertical streaks.
    const auto strands = [](Vec3 point) { return 0.8f + 0.4f * kit::noise(point * Vec3{55, 9, 55}); };
    // Hair above 1.59 follows the head alone. From there down to 1.41 it passes over to the chest,
    // so long hair rests on the shoulders when the head turns.
    figure.add(painted(hair, avatar.looks.hair).shaded(strands), chain(Trunk::Head, {{1.5f, 0.09f, Trunk::Chest}}));
    figure.add(headgear(avatar.outfit, skull), rigid(Trunk::Head));
}

}  // namespace taltrove::content::humanoid
