// Things to sit and lie on. They face -z.

#include "content/objects/Families.h"

namespace taltrove::content {
namespace {

using namespace kit;
using namespace kit::paints;

Model foldingChair() {
    // Seen from the side, this frame and the rear legs cross like an X at a height of about 0.37.
    // They are 0.02 apart in x, so they pass beside each other.
    const Model backFrame = tube(
        bent({{-0.21f, 0, -0.25f}, {-0.21f, 0.84f, 0.2f}, {0.21f, 0.84f, 0.2f}, {0.21f, 0, -0.25f}}, 0.09f), 0.012f, 5);
    const Model rearLegs = rod({0.19f, 0, 0.27f}, {0.19f, 0.45f, -0.13f}, 0.012f, 5).pairedX();
    // Each stretcher takes its z from the leg at its own height. The frame goes 0.45 back over
    // 0.84 up, so at 0.12 it is at -0.25 + 0.064 = -0.186. Move a leg and these must be worked out
    // again.
    const Model stretchers = rod({-0.19f, 0.1f, 0.18f}, {0.19f, 0.1f, 0.18f}, 0.009f, 4) +
                             rod({-0.21f, 0.12f, -0.186f}, {0.21f, 0.12f, -0.186f}, 0.009f, 4);
    const Model seat =
        extrusion(rounded(rectangle({0.38f, 0.38f}), 0.06f), 0.03f, 0.01f).turnedX(90).at(0, 0.455f, -0.08f);
    // The 28 degrees are the lean of the frame, the angle whose tangent is 0.45 / 0.84.
    const Model back = box({0.4f, 0.17f, 0.02f}, 0.008f).turnedX(28).at(0, 0.73f, 0.135f);
    return (backFrame + rearLegs + stretchers).paint(steel) + (seat + back).paint(gloss(0x3c74b4));
}

Model woodenChair() {
    const Model frontLeg = box({0.04f, 0.43f, 0.04f}).on(0.19f, 0, -0.18f);
    // Two beams make the bend at the seat. They overlap between 0.44 and 0.45 so that no gap opens
    // there.
    const Model backLeg = beam({0.19f, 0, 0.22f}, {0.19f, 0.45f, 0.19f}, {0.04f, 0.04f}) +
                          beam({0.19f, 0.44f, 0.19f}, {0.19f, 0.92f, 0.26f}, {0.04f, 0.04f});
    const Model rails = box({0.02f, 0.03f, 0.38f}).at(0.19f, 0.17f, 0.01f);
    // Scaling widens the splat from 0.015 to 0.045 but also carries it from x -0.1 to -0.3. Moving
    // it by 0.2 brings it back, and the three copies stand at -0.1, 0 and 0.1.
    const Model splats = beam({-0.1f, 0.45f, 0.19f}, {-0.1f, 0.86f, 0.25f}, {0.015f, 0.015f})
                             .scaled({3, 1, 1})
                             .at(0.2f, 0, 0)
                             .repeated(3, {0.1f, 0, 0});
    return ((frontLeg + backLeg + rails).pairedX() + splats + box({0.38f, 0.06f, 0.37f}).at(0, 0.4f, 0) +
            box({0.45f, 0.09f, 0.045f}, 0.012f).turnedX(8).at(0, 0.89f, 0.255f) +
            box({0.45f, 0.035f, 0.44f}, 0.012f).on(0, 0.43f, -0.01f))
        .paint(oak);
}

Model officeChair() {
    // The castor's radius equals the height of its centre, 0.03, so it just touches the floor. One
    // spoke is modelled and then repeated around the column.
    const Model spoke = beam({0, 0.12f, 0}, {0, 0.075f, 0.3f}, {0.04f, 0.03f}) +
                        cylinder(0.03f, 0.04f, 8).turnedZ(90).at(0, 0.03f, 0.29f);
    const Model arm =
        tube(bent({{0.2f, 0.43f, 0.05f}, {0.29f, 0.43f, 0.05f}, {0.29f, 0.66f, 0.05f}}, 0.05f, 2), 0.014f, 4) +
        box({0.06f, 0.03f, 0.26f}, 0.012f).at(0.29f, 0.67f, 0);
    const Model spine = tube(bent({{0, 0.42f, 0}, {0, 0.42f, 0.28f}, {0, 0.8f, 0.32f}}, 0.08f, 2), 0.022f, 4);
    return (spoke.around(5) + arm.pairedX() + spine + rod({0, 0.08f, 0}, {0, 0.44f, 0}, 0.028f))
               .paint(gloss(0x2c2e34)) +
           (cushion({0.49f, 0.09f, 0.48f}, 0.045f).at(0, 0.48f, 0) +
            cushion({0.45f, 0.5f, 0.08f}, 0.04f).turnedX(8).at(0, 0.84f, 0.27f))
               .paint(cloth(0x44608c));
}

Model couch(int seats, Paint cover) {
    constexpr float seatWidth = 0.6f;
    // The frame, arms and feet are all placed from this half width, so the couch grows with the
    // number of seats.
    const float half = seatWidth * float(seats) / 2;
    const Model place = cushion({seatWidth, 0.16f, 0.66f}, 0.055f).at(0, 0.4f, -0.1f) +
                        cushion({seatWidth, 0.46f, 0.2f}, 0.075f).turnedX(12).at(0, 0.67f, 0.2f);
    const Model frame = box({2 * half, 0.22f, 0.8f}, 0.02f).on(0, 0.1f, 0) +
                        cushion({2 * half + 0.1f, 0.7f, 0.16f}, 0.06f).on(0, 0.1f, 0.35f) +
                        cushion({0.2f, 0.53f, 0.84f}, 0.08f).on(half + 0.09f, 0.1f, 0).pairedX();
    // The first place is centred half a seat in from the left end: for three seats at 0.3 - 0.9 =
    // -0.6, then 0 and 0.6. The frame is darkened a little so that the cushions stand out from it.
    return (place.at(seatWidth / 2 - half, 0, 0).repeated(seats, {seatWidth, 0, 0}) + frame.shaded([](Vec3) {
               return 0.88f;
           })).paint(cover) +
           cone(0.022f, 0.036f, 0.12f, 6).on(half + 0.08f, 0, 0.33f).pairedX().pairedZ().paint(walnut);
}

Model sofa() {
    // The pillow is turned about its own centre before it is moved to the corner; the other way
    // round the turns would swing it away from there.
    return couch(3, cloth(0x4c8c88)) + cushion({0.36f, 0.36f, 0.12f}, 0.06f)
                                           .turnedX(22)
                                           .turnedY(-25)
                                           .at(-0.7f, 0.63f, -0.02f)
                                           .paint(cloth(0xecb848));
}

Model stool() {
    // At a height of 0.22 the sloping leg is 0.145 out, which is where the stretcher starts. It
    // ends on the next leg, so four turned copies close into a square.
    const Model leg = rod({0.1f, 0.62f, 0.1f}, {0.17f, 0, 0.17f}, 0.02f, 6) +
                      rod({0.145f, 0.22f, 0.145f}, {0.145f, 0.22f, -0.145f}, 0.012f, 5);
    return (leg.around(4) + cylinder(0.17f, 0.03f, 14).on(0, 0.6f, 0)).paint(walnut) +
           cylinder(0.185f, 0.06f, 14, 0.025f).on(0, 0.63f, 0).paint(worn(0x94542c));
}

Model mattress() {
    // The sheet is twice as high as it is wide, so y runs from 0 to 2 here while x runs from 0 to
    // 1.
    const MaterialPtr ticking = printed("Ticking", {128, 256}, 0xeee8d8, [](Canvas& canvas) {
        for (int stripe = 0; stripe < 9; ++stripe)
            canvas.rect({0.03f + float(stripe) / 9, 0, 0.045f, 2}, Color::hex(0x7c9cc0));
        // Three buttons to a row and six rows: number 17 is at (0.78, 1.8). The wide faint disc
        // goes first, as the hollow around the button.
        for (int i = 0; i < 18; ++i) {
            const Vec2 button(0.22f + 0.28f * float(i % 3), 0.2f + 0.32f * float(i / 3));
            canvas.disc(button, 0.06f, Color::grey(0, 0.1f)).disc(button, 0.022f, Color::hex(0x4c5c78));
        }
    });
    // Modelled upright, 2 high, and laid down by the turn. The mapping is done before it, so the
    // stripes turn with the mattress.
    return cushion({0.9f, 2, 0.2f}, 0.06f).projected().turnedX(90).paint(ticking) +
           cushion({0.6f, 0.13f, 0.38f}, 0.064f).at(0, 0.15f, 0.72f).paint(cloth(0xf8f6f0));
}

// The armchair is the sofa's model with one seat. An entry that names no collision takes the
// default of Prop.
constexpr Prop seats[] = {
    {"QdiChair02", woodenChair, Substance::Wood, Collision::Exact},
    {"FoldingChair_01", foldingChair, Substance::Metal, Collision::Exact},
    {"QdiChair03", officeChair, Substance::Rubber, Collision::Exact},
    {"QdiChair04Br", [] { return couch(1, worn(0x8c5230)); }, Substance::Cardboard, Collision::Exact},
    {"QdiChair05Br", stool, Substance::Wood},
    {"QdiDivan01", sofa, Substance::Cardboard, Collision::Exact},
    {"QdiMatras01", mattress, Substance::Cardboard, Collision::Exact},
};

}  // namespace

void defineSeats() {
    addProps("QdiChair01", seats);
}

}  // namespace taltrove::content
