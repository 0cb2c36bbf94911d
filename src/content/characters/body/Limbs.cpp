/*
 * Models arms, hands, legs and shoes as right limbs about x = 0, dresses them, and then moves them
 * to their side of the body. Skin and clothes are shells of the same limb at different
 * thicknesses, with overlaps where one gives way to the next. Weights are worked out after placing
 * and go by height, so the limbs must be modelled hanging straight down at the heights of the
 * joints.
 */
#include "content/characters/body/BodyParts.h"
#include "content/kit/Shapes.h"

namespace taltrove::content::humanoid {
namespace {

using kit::Model;

/// Limbs are modelled as right ones about x = 0.
Model placed(const Model& limb, Side side, float spread) {
    // The shift has to come before the scaling: a sign of -1 then both carries the limb across the
    // body and mirrors its shape, including the thumb and the pocket.
    return limb.at(spread, 0, 0).scaled({signOf(side), 1, 1});
}

float limbGirth(Build build) {
    return (build.isFemale ? 0.84f : 1) * build.bulk;
}

Form armOf(Build build) {
    Form arm({{0.875f, 0.012f, 0.012f},
              {0.895f, 0.024f, 0.026f},
              {0.94f, 0.027f, 0.029f},
              {1.02f, 0.036f, 0.038f},
              {1.10f, 0.042f, 0.043f},
              {1.16f, 0.038f, 0.04f},
              {1.27f, 0.044f, 0.049f},
              {1.36f, 0.049f, 0.052f},
              {1.42f, 0.052f, 0.056f},
              {1.46f, 0.040f, 0.045f},
              {1.478f, 0.003f, 0.003f}},
             12, 0.036f);
    // Leans the shoulder in towards the trunk from 1.36 upwards. Swelling scales only the
    // sections, so the lean is the same for every build.
    arm.relief = [](Vec3 point) { return point + axis::left * (0.022f * smoothProgress(1.36f, 1.5f, point.y)); };
    return arm.swell(limbGirth(build));
}

Model dressedArm(const Avatar& avatar) {
    const Outfit& outfit = avatar.outfit;
    const Form arm = armOf(avatar.build);
    const auto skinUpTo = [&](float y) { return painted(arm.shell({arm.bottom(), y}), avatar.looks.skin); };
    // Skin continues 0.02 above the edge of the sleeve, so that no gap opens there, and a thicker
    // cuff covers the edge itself. For a T-shirt at 1.29, the skin ends at 1.31 and the cuff spans
    // 1.286 to 1.314.
    const auto sleevedDownTo = [&](float y) {
        return skinUpTo(y + 0.02f) +
               fabric(arm.shell({y, arm.top(), 0.007f}), outfit.topColour, outfit.top == Top::Fatigues) +
               painted(arm.shell({y - 0.004f, y + 0.024f, 0.0095f}), shade(outfit.topColour, 0.75f));
    };
    switch (outfit.top) {
        case Top::Vest: return skinUpTo(arm.top());
        case Top::TShirt: return sleevedDownTo(1.29f);
        case Top::Cuirass:
            // The rings stand at 0.008 over the ends of a bracer that is 0.005 thick, which hides
            // its edges.
            return skinUpTo(arm.top()) + painted(arm.shell({0.925f, 1.05f, 0.005f}), outfit.footwearColour) +
                   painted(arm.shell({0.92f, 0.935f, 0.008f}) + arm.shell({1.04f, 1.055f, 0.008f}) +
                               arm.shell({1.3f, 1.32f, 0.004f}),
                           outfit.trim);
        default: return sleevedDownTo(0.925f);
    }
}

/// The palm faces -x, the thumb is in front.
void addHand(Figure& figure, const Avatar& avatar, Side side) {
    // Only the palm takes the colour of the glove. Fingers and thumb are added with the skin
    // colour, so the gloves are fingerless.
    const bool isGloved = avatar.outfit.top == Top::Fatigues;
    const Rgb skin = avatar.looks.skin, back = isGloved ? shade(avatar.outfit.trim, 0.7f) : skin;
    const float girth = avatar.build.isFemale ? 0.88f : 1;
    const auto add = [&](const Model& model, Rgb colour, const Weighting& weighting) {
        figure.add(placed(painted(model, colour), side, avatar.build.shoulderSpread()), weighting);
    };

    Form palm({{0.792f, 0.003f, 0.03f},
               {0.803f, 0.0135f, 0.041f},
               {0.835f, 0.0165f, 0.041f},
               {0.868f, 0.019f, 0.034f},
               {0.893f, 0.022f, 0.025f},
               {0.912f, 0.008f, 0.008f}},
              12, 0.02f);
    // Swelling returns the palm itself, not a copy, so the squareness set here is still in force
    // for the mesh below.
    palm.swell(girth).squareness = 0.2f;
    add(palm.whole(), back, rigid({side, Limb::Hand}));

    // Each finger curls in three steps on the way down; whatever lies above the knuckles moves
    // with the hand.
    const Weighting curling = chain({side, Limb::Hand}, {{joint::knuckles, 0.01f, {side, Limb::Knuckles}},
                                                         {joint::fingers, 0.008f, {side, Limb::Fingers}},
                                                         {joint::fingerTips, 0.007f, {side, Limb::FingerTips}}});
    constexpr Vec2 fingers[] = {{0.03f, 0.719f}, {0.01f, 0.713f}, {-0.01f, 0.718f}, {-0.029f, 0.732f}};  // z, tip
    for (const Vec2 finger : fingers) {
        // The place of a finger across the palm is scaled by hand, because swelling changes widths
        // and depths but leaves the centres of the sections alone.
        const float z = finger.x * girth, tip = finger.y;
        // The upper end, at 0.82, lies inside the palm, which starts at 0.792, so the joint
        // between them is covered.
        Form digit({{tip, 0.002f, 0.002f, z},
                    {tip + 0.007f, 0.0075f, 0.008f, z},
                    {0.765f, 0.0095f, 0.0095f, z},
                    {0.805f, 0.0115f, 0.0105f, z},
                    {0.82f, 0.008f, 0.008f, z}},
                   6, 0.013f);
        add(digit.swell(girth).whole(), skin, curling);
    }

    const Vec3 tip{-0.006f, 0.797f, 0.054f * girth};
    const kit::Path thumb = kit::spline(
        {{-0.002f, 0.875f, 0.014f}, {-0.005f, 0.845f, 0.042f * girth}, {-0.006f, 0.82f, 0.053f * girth}, tip}, 2);
    // The ball at the tip has the radius of the tube's thin end and rounds it off.
    add(kit::taperedTube(thumb, 0.017f * girth, 0.009f * girth, 8) + ellipsoid(tip, Vec3{0.009f * girth}), skin,
        chain({side, Limb::Hand}, {{joint::thumb - 0.008f, 0.018f, {side, Limb::Thumb}}}));
}

Form legOf(Build build) {
    Form leg({{0.06f, 0.033f, 0.037f},
              {0.14f, 0.032f, 0.036f},
              {0.24f, 0.042f, 0.046f, -0.004f},
              {0.36f, 0.055f, 0.06f, -0.011f},
              {0.45f, 0.051f, 0.054f, -0.003f},
              {0.51f, 0.053f, 0.057f, 0.004f},
              {0.60f, 0.063f, 0.068f, 0.004f},
              {0.74f, 0.077f, 0.084f, 0.003f},
              {0.86f, 0.083f, 0.093f, -0.004f},
              {0.94f, 0.072f, 0.086f, -0.008f},
              {1.0f, 0.03f, 0.04f, -0.005f}},
             12, 0.045f);
    // Legs respond less to bulk than arms do: for a male build with a bulk of 1.2 they swell by
    // 1.12, the arms by the full 1.2.
    return leg.swell((build.isFemale ? 0.95f : 1) * (0.4f + 0.6f * build.bulk));
}

float shaftHeight(Footwear footwear) {
    return footwear == Footwear::HighBoots ? 0.42f : footwear == Footwear::Boots ? 0.2f : 0.11f;
}

Model dressedLeg(const Avatar& avatar) {
    const Outfit& outfit = avatar.outfit;
    const Form leg = legOf(avatar.build);
    const float shaft = shaftHeight(outfit.footwear);
    const auto skinUpTo = [&](float y) { return painted(leg.shell({shaft - 0.02f, y}), avatar.looks.skin); };
    // Trousers hang straighter than the leg in them.
    Form cloth = leg;
    const float slack = avatar.build.isFemale && outfit.bottom != Bottom::Fatigues ? 0.04f : 0.26f;
    // The slack grows from 0.8 down to 0.25 but fades out again just above the shaft, so the hem
    // narrows back to the leg and fits inside the boot. Scaling x and z works only because the
    // limb is still centred near x = 0.
    cloth.relief = [slack, shaft](Vec3 point) {
        const float fullness =
            1 + slack * smoothProgress(0.8f, 0.25f, point.y) * smoothProgress(shaft - 0.02f, shaft + 0.05f, point.y);
        return point * Vec3{fullness, 1, fullness};
    };
    const auto clothDownTo = [&](float y) {
        return fabric(cloth.shell({y, leg.top(), 0.004f}), outfit.bottomColour, outfit.bottom == Bottom::Fatigues);
    };

    // At 0.008 the boot is thicker than the cloth at 0.004, and trousers that end 0.02 below its
    // rim look tucked in.
    const Model boot = painted(leg.shell({leg.bottom(), shaft, 0.008f}), outfit.footwearColour);
    switch (outfit.bottom) {
        // The skirt itself is added with the trunk. This is the short layer of cloth under it,
        // with bare skin below.
        case Bottom::Skirt: return boot + skinUpTo(0.8f) + clothDownTo(0.78f);
        case Bottom::Shorts: {
            const float hem = avatar.build.isFemale ? 0.72f : 0.56f;
            return boot + skinUpTo(hem + 0.02f) + clothDownTo(hem);
        }
        case Bottom::Fatigues: {
            // An angle of -90 is the outer side of a right leg. The place is taken from the cloth
            // and not from the leg, so the pocket moves out with the slack.
            const Model pocket = kit::box({0.03f, 0.13f, 0.1f}, 0.008f).turnedZ(-4).at(cloth.point(-90, 0.68f));
            return boot + clothDownTo(shaft - 0.02f) + painted(pocket, shade(outfit.bottomColour, 0.85f));
        }
        default: return boot + clothDownTo(shaft - 0.02f);
    }
}

/// Modelled standing on its heel, with the instep to the back, and then laid down.
Model shoe(const Avatar& avatar) {
    // The y of a section is the distance from heel to toe, and the turn by 90 degrees makes it
    // point forwards. The front of the form, where z is largest, then faces the ground, which is
    // why the tread covers -62 to 62 degrees.
    Form last({{-0.072f, 0.004f, 0.02f, -0.04f},
               {-0.055f, 0.033f, 0.045f, -0.045f},
               {0.0f, 0.041f, 0.056f, -0.052f},
               {0.06f, 0.044f, 0.046f, -0.043f},
               {0.12f, 0.049f, 0.031f, -0.03f},
               {0.175f, 0.038f, 0.024f, -0.026f},
               {0.197f, 0.004f, 0.01f, -0.02f}},
              12, 0.033f);
    last.squareness = 0.3f;
    const Outfit& outfit = avatar.outfit;
    const Rgb sole = outfit.footwear == Footwear::Trainers ? 0xe4e2dc : shade(outfit.footwearColour, 0.5f);
    const Model tread = last.shell({last.bottom(), last.top(), 0.003f, -62, 62});
    // Applied after the turn, so it shortens and narrows the shoe but keeps its height.
    const float size = avatar.build.isFemale ? 0.9f : 1;
    return (painted(last.whole(), outfit.footwearColour) + painted(tread, sole))
        .turnedX(90)
        .scaled({size, 1, size})
        .on(0, 0, 0);
}

}  // namespace

void addArm(Figure& figure, const Avatar& avatar, Side side) {
    figure.add(placed(dressedArm(avatar), side, avatar.build.shoulderSpread()),
               chain({side, Limb::UpperArm}, {{joint::elbow, 0.045f, {side, Limb::Forearm}}}));
    addHand(figure, avatar, side);
}

// The chain starts at the hips, so the top of the leg moves with the trunk and the bend at the
// thigh is spread over 0.07 to either side.
void addLeg(Figure& figure, const Avatar& avatar, Side side) {
    figure.add(placed(dressedLeg(avatar), side, joint::legSpread),
               chain(Trunk::Hips, {{joint::thigh, 0.07f, {side, Limb::Thigh}},
                                   {joint::knee, 0.06f, {side, Limb::Shin}},
                                   {joint::ankle + 0.02f, 0.035f, {side, Limb::Foot}}}));
    figure.add(placed(shoe(avatar), side, joint::legSpread), rigid({side, Limb::Foot}));
}

}  // namespace taltrove::content::humanoid
