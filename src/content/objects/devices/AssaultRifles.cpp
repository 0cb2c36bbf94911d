/*
 * Models four long guns, each returned as a body, a magazine, a charging handle and the position
 * of the muzzle, in that order. Lengths run along the barrel from an origin inside the receiver,
 * with the stock at negative values, and heights count from the line of the barrel. Parts are
 * drawn as side outlines with a width, or as turned pieces, and grouped by paint. Details are a
 * little wider than what they sit on, and joined parts overlap, so that no faces coincide and no
 * gaps open.
 */
#include "content/objects/devices/DeviceModels.h"
#include "content/objects/devices/GunParts.h"

namespace taltrove::content::gun {

using namespace kit;
using namespace kit::paints;

GunModel woodenAssaultRifle() {
    constexpr float muzzle = 62;
    constexpr Paint furniture = wood(0xa85a28);
    const Model receiver = side({{-3, -4.2f}, {21, -3.2f}, {21, 0.9f}, {-3, 0.9f}}, 3.4f);
    // Three ribs start at 2, 5.5 and 9. They rise 0.12 above the cover and stand out 0.1 on each
    // side.
    const Model cover = side({{-3, 0.6f}, {17, 0.6f}, {17, 2.9f}, {0, 2.9f}, {-2, 2.1f}}, 3.2f, 0.9f) +
                        row(block(2, 2.5f, 0.8f, 3.02f, 3.4f, 0.9f), 3, 3.5f);
    const Model rearSight = side({{17, 0.8f}, {23, 0.8f}, {23, 3.7f}, {17, 3.1f}}, 2.4f).paint(blued) +
                            (block(16, 22.5f, 3.5f, 3.9f, 1.3f, 0.1f) + pin(18, 3.8f, 0.4f, 2.3f)).paint(gunmetal);
    // Each rivet is one pin right through the receiver, 0.2 longer than its width, so both heads
    // show.
    const Model rivets = pin(-1, -2.6f, 0.25f, 3.6f) + pin(4, -1.4f, 0.25f, 3.6f) + pin(7, -1.9f, 0.25f, 3.6f) +
                         row(pin(18, -1.2f, 0.25f, 3.6f), 2, 1.5f);
    // The front end reaches 0.2 into the receiver, which starts at -3.
    const Model stock = side(
        rounded({{-2.8f, 0.6f}, {-9, -0.9f}, {-12, -0.2f}, {-26, -1.6f}, {-26, -12}, {-2.8f, -4}}, 0.8f), 3.5f, 0.8f);
    const Model handguard =
        side(rounded({{21, 0.7f}, {37, 0.7f}, {37, -2.4f}, {26, -3}, {23, -4}, {21, -3.4f}}, 0.6f), 4, 0.9f) +
        turned({{23.5f, 1.7f}, {30, 1.75f}, {36, 1.5f}}, 2.1f);
    const Model gasSystem = pipe(36, 46, 0.85f, 2.2f) +
                            side({{45, -1}, {48.5f, -1}, {48.5f, 1}, {46.5f, 3.1f}, {45, 3.1f}}, 2) +
                            block(36.6f, 37.8f, -2.5f, 3.5f, 3.7f, 0.9f);
    // The barrel stops at 59, inside the flash hider that covers the last stretch up to 62. The
    // thin pipe below it is the cleaning rod.
    const Model barrel = pipe(21, 59, 0.8f) + pipe(37, 58, 0.25f, -1.5f);
    // The recess is no hole but a dark block, 0.05 wider than the receiver, that shows as a flat
    // patch on both sides.
    const Model body = (receiver + gasSystem + block(-26.8f, -25.8f, -12, -1.5f, 3.6f)).paint(blued) +
                       (cover + barrel).paint(gunmetal) + rearSight + rivets.paint(steel) +
                       block(11, 16, -2.2f, -1.1f, 3.45f, 0).paint(recess) +
                       (stock + handguard + pistolGrip(-3.9f)).paint(furniture) + triggerGroup(-3.8f) +
                       frontSight(57, -1.6f, 4.6f) + flashHider(muzzle, 3.2f, 1);
    return {body, magazine({9.6f, -2.2f, 6, 19, 2.5f, 8.5f}, gloss(0x9c4420)), boltHandle(14, 0), muzzle};
}

GunModel carbine() {
    constexpr float muzzle = 57;
    const Model upper = block(-2.5f, 17, -1.4f, 2.2f, 3, 0.7f);
    const Model lower = side({{-2.5f, -1.3f}, {16.2f, -1.3f}, {16, -6.2f}, {8.6f, -7.2f}, {8.4f, -4}, {-1, -4}}, 2.9f);
    // A single outline with a notch in its underside from 2.6 to 14, which leaves the opening
    // between the handle and the receiver.
    const Model handle = side(
        {{-1.5f, 2.2f}, {2.6f, 2.2f}, {3, 4.3f}, {13.4f, 4}, {14, 2.2f}, {16, 2.2f}, {15.2f, 5.1f}, {-1, 5.7f}}, 1.8f);
    // Eight ribs of one radius on a guard that tapers: they stand out by about 0.14 at the back
    // and 0.47 at the front. Guard and ribs share an axis 0.3 below the barrel.
    const Model handguard = turned({{17, 2.6f}, {18.5f, 2.1f}, {19, 2.6f}, {36, 2.2f}, {37, 1.4f}}, -0.3f) +
                            row(pipe(20, 20.8f, 2.72f, -0.3f), 8, 2);
    const Model stock =
        side(rounded({{-11, 1.9f}, {-26.5f, 1.9f}, {-26, -10.5f}, {-23.5f, -10.5f}, {-19, -3.6f}, {-11, -2.4f}}, 0.7f),
             3.6f, 0.7f);
    const Model controls = pin(0.8f, -2.5f, 0.5f, 3.3f) + block(-0.9f, 0.8f, -2.75f, -2.3f, 3.4f, 0.1f) +
                           block(7.6f, 8.6f, -3, -0.6f, 3.4f, 0.15f) + pin(15.2f, -2, 0.3f, 3.2f);
    // The tube from -12 to -2 joins the stock, which ends at -11, to the receiver, which starts at
    // -2.5.
    const Model body =
        (upper + lower + handle + pipe(-12, -2, 1.5f)).paint(blued) +
        (handguard + stock + pistolGrip(-3.8f)).paint(polymer) +
        (controls + turned({{37, 0.95f}, {44, 0.95f}, {44.5f, 0.7f}, {47, 0.7f}, {47.5f, 0.9f}, {53, 0.9f}}))
            .paint(gunmetal) +
        triggerGroup(-3.9f) + peepSight(0.5f, 4.8f) + frontSight(40, -1.5f, 6.6f) +
        strut({0, 0.5f, 36.5f}, {0, 5, 39.6f}, 0.4f).paint(blued) + flashHider(muzzle, 4.6f, 1.1f);
    // Wider than the receiver by 0.8 on each side, so that it can be seen from both.
    const Model chargingHandle = block(-3.6f, -2.3f, 1.4f, 2.1f, 4.6f).paint(gunmetal);
    return {body, magazine({9.2f, -2.5f, 6.1f, 18, 2.2f, 3.2f}, metal(0x7c828a)), chargingHandle, muzzle};
}

GunModel tanBattleRifle() {
    constexpr float muzzle = 63;
    constexpr Paint tan = gloss(0xb99a68);
    constexpr Paint sand = matte(0x9a7f55);
    const Model upper = side({{-3, -2}, {39, -2}, {41, -0.5f}, {41, 3}, {-3, 3}}, 3.8f, 0.7f);
    const Model lower =
        side({{-3, -1.9f}, {17.5f, -1.9f}, {17, -5.6f}, {8.6f, -6.8f}, {8.4f, -4.1f}, {-1.5f, -4.1f}}, 3.2f);
    // The raised part between -10 and -21 is the cheek rest.
    const Model stock = side(rounded({{-3, 2.6f},
                                      {-9, 2.6f},
                                      {-10, 3.8f},
                                      {-21, 3.8f},
                                      {-22, 2},
                                      {-26, 2},
                                      {-26, -11},
                                      {-21.5f, -11},
                                      {-19, -5},
                                      {-3, -3}},
                                     0.6f),
                             3.8f, 0.7f);
    // Vents are dark blocks 0.06 wider than the upper, so they show 0.03 proud on each side.
    const Model vents = row(block(26, 28.4f, 1.2f, 2, 3.86f, 0), 4, 3.5f) + block(8, 23, 1.3f, 1.9f, 3.86f, 0);
    const Model screws = row(pin(-1, -0.7f, 0.35f, 4), 2, 3) + row(pin(19, -0.7f, 0.35f, 4), 2, 3);
    // Made as a top rail at height 1.8, then turned a quarter to the side and mirrored to the
    // other.
    const Model sideRails = rail(27, 39, 1.8f).turnedZ(90).pairedX().at(0, -0.005f, 0);
    // A base, two posts and a bar form an open frame. The pane added to the body later fills it
    // and reaches 0.025 into each post, so changes to the frame must be carried over to it.
    const Model reflexSight = block(6, 12, 3.8f, 5, 2.8f) +
                              moved(block(9.5f, 12, 5, 7.8f, 0.35f, 0.1f), {1.4f, 0, 0}).pairedX() +
                              block(9.5f, 12, 7.6f, 8, 3.1f, 0.15f);
    const Model body = upper.paint(tan) + (lower + stock + pistolGrip(-4)).paint(sand) + vents.paint(recess) +
                       rail(-2, 40, 3) + sideRails +
                       (screws + pipe(41, 57, 0.9f) + pipe(41, 44.5f, 0.8f, 1.9f)).paint(gunmetal) +
                       (reflexSight + block(-27.2f, -25.8f, -11, 2, 3.9f, 0.5f)).paint(polymer) +
                       block(11, 11.1f, 5, 7.6f, 2.5f, 0).paint(glass(0x7fd0c8, 0.4f)) + triggerGroup(-4) +
                       frontSight(39, 3.6f, 6.4f) + flashHider(muzzle, 6.5f, 1.2f);
    // Runs from the middle to -3.8, on one side only. The upper is 1.9 wide from its middle, so
    // half of the handle is seen.
    const Model chargingHandle = strut({0, 1.6f, 21.5f}, {-3.8f, 1.6f, 21.5f}, 0.55f).paint(polymer);
    return {body, magazine({9.2f, -2.5f, 7.2f, 15.5f, 2.5f, 1.6f}, matte(0x87704b)), chargingHandle, muzzle};
}

GunModel machineGun() {
    constexpr float muzzle = 76;
    const Model receiver = block(-4, 24, -4, 1.6f, 4.4f, 0.4f);
    const Model feedCover =
        side({{-2, 1.6f}, {19, 1.6f}, {19, 3.4f}, {17.5f, 4.2f}, {8, 4.2f}, {6.5f, 3.3f}, {-1, 3.3f}}, 4.8f, 0.6f);
    // The two rings sit at the ends of the jacket, at 24 and 51.
    const Model jacket = pipe(24, 52, 2.1f) + row(pipe(24, 25.2f, 2.35f), 2, 27);
    // Eight dark pins go right through the jacket, 0.04 longer than its diameter of 4.2, and their
    // ends look like holes. As each shows at two ends, the three directions used in the body give
    // six rows.
    const Model hole = row(pin(28, 0, 0.62f, 4.24f), 8, 3);
    const Model stock = side(
        rounded({{-4, 1.4f}, {-26.5f, 0.8f}, {-26.5f, -11}, {-21, -10.5f}, {-15, -4.6f}, {-4, -3.8f}}, 1), 3.8f, 0.8f);
    // The strut leans out to x 2.2, and the grip is moved there to meet it, clear of the sights.
    const Model carryHandle = strut({0, 2, 26}, {2.2f, 6.2f, 27}, 0.4f).paint(blued) +
                              moved(pipe(26.5f, 36, 1, 6.2f), {2.2f, 0, 0}).paint(walnut);
    const Model body = (receiver + jacket).paint(blued) +
                       (feedCover + pipe(52, 70, 1) + row(pin(-1.5f, -1.6f, 0.3f, 4.6f), 3, 3.4f)).paint(gunmetal) +
                       (hole + hole.turnedZ(60) + hole.turnedZ(120)).paint(recess) +
                       (stock + pistolGrip(-3.8f) + block(24, 36, -4.4f, -1.6f, 4, 0.9f)).paint(walnut) + carryHandle +
                       triggerGroup(-4) + peepSight(1, 3.3f) + frontSight(66, 0, 5.4f) + bipod(50, -3.2f, 21) +
                       turned({{69, 1.2f}, {71, 1.2f}, {muzzle, 1.9f}}).paint(blued) + bore(muzzle, 1.6f);

    Model belt;
    // Six rounds, 23 degrees apart, hang on an arc around (-2.2, -2.6). The first lies at about
    // (-2.5, 0.8) beside the receiver and the last at about (-5.1, -4.3), at the lid of the can.
    for (const float angle : {95.0f, 118.0f, 141.0f, 164.0f, 187.0f, 210.0f}) {
        const Model round = turned({{10, 0.6f}, {14.5f, 0.6f}, {15.2f, 0.4f}, {17.4f, 0.1f}}).paint(brass) +
                            pipe(11.5f, 13.2f, 0.7f).paint(polymer);
        belt += moved(round, Vec3{Vec2{-2.2f, -2.6f} + polar(3.4f, angle), 0});
    }
    // The second block is the lid. It overlaps the can by 0.2 in height and stands out 0.3 on
    // every side.
    const Model can = block(9, 18.5f, -15.5f, -4.6f, 11, 0.6f) + block(8.7f, 18.8f, -6.4f, -4.4f, 11.6f, 0.3f);
    const Model label = block(10.5f, 17, -11.5f, -10, 11.06f, 0).paint(safetyYellow);
    // Only the can and its label are moved; the belt was already placed against the gun. Both are
    // returned as the magazine, so they stay together.
    return {body, moved(can.paint(worn(0x59663f)) + label, {-1, 0, 0}) + belt, boltHandle(18, 1), muzzle};
}

}  // namespace taltrove::content::gun
