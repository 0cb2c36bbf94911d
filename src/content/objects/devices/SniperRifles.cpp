/*
 * Three long guns are put together from simple solids, and each function returns a GunModel of
 * body, magazine, bolt handle and muzzle position. Lengths run along the barrel and grow towards
 * the muzzle. Parts that share a finish are summed first and painted as a group, then joined to
 * the rest of the body. The pieces meet by sharing coordinates, so moving one end means moving its
 * neighbour as well.
 */
#include "content/objects/devices/DeviceModels.h"
#include "content/objects/devices/GunParts.h"

namespace taltrove::content::gun {

using namespace kit;
using namespace kit::paints;

GunModel marksmanRifle() {
    // Used for the flash hider and for the returned value, so the drawn barrel end and the
    // reported one move together.
    constexpr float muzzle = 88;
    constexpr Paint furniture = wood(0x9a4c26);
    const Model receiver = block(-3, 23, -3.6f, 0.8f, 3.2f);
    const Model cover = side({{-3, 0.6f}, {21, 0.6f}, {21, 2.4f}, {-1, 2.4f}}, 3, 0.9f);
    // Two bars with an open gap between them: the upper one ends at about -3.6, the lower one
    // starts at about -9.6, and the last block, from -12.2 to -1, ties them together at the rear.
    const Model skeletonStock =
        side(rounded({{-2.8f, 0.4f}, {-27, -0.4f}, {-27, -3.6f}, {-2.8f, -3.4f}}, 0.6f), 3.2f, 0.7f) +
        side({{-2, -10.4f}, {-25, -9.6f}, {-27, -12.2f}, {-2, -12.8f}}, 2.8f, 0.7f) +
        block(-27, -22, -12.2f, -1, 3.3f, 0.7f);
    // The turned profile is round. Scaling makes it narrower and taller, and the factor of 1 along
    // the barrel keeps its ends at 23 and 48.
    const Model handguard = turned({{23, 2.2f}, {25, 2.6f}, {46, 2.2f}, {48, 1.8f}}, -0.2f).scaled({0.85f, 1.1f, 1});
    // The thin tube runs at height 1.7 above the barrel, and the block from -0.9 to 2.5 is tall
    // enough to join the two.
    const Model gasSystem = pipe(48, 58, 0.7f, 1.7f) + block(57, 59.5f, -0.9f, 2.5f, 1.8f) + pipe(47.5f, 49, 2.1f);
    const Model body = (receiver + gasSystem).paint(blued) + (cover + pipe(48, 81, 0.72f)).paint(gunmetal) +
                       (skeletonStock + handguard + pistolGrip(-3.4f)).paint(furniture) +
                       row(block(29, 33.5f, 0.2f, 1, 4.3f, 0), 3, 5.6f).paint(recess) +
                       block(-19, -9, -0.6f, 2, 3.8f, 1).paint(cloth(0x3b2a1e)) + triggerGroup(-3.6f) +
                       telescope(-4, 27, 2.4f, 1.8f) + pipe(-8.5f, -4, 1.75f, 5.1f).paint(rubber) +
                       frontSight(79, 0, 4) + flashHider(muzzle, 8, 1);
    return {body, magazine({9.4f, -2.2f, 8.2f, 9.6f, 2.4f, 1.8f}, gunmetal), boltHandle(17, 0), muzzle};
}

GunModel boltActionRifle() {
    constexpr float muzzle = 86;
    constexpr Paint green = matte(0x5d7047);
    const Model forestock = side(
        {{-3, -0.4f}, {44, -0.4f}, {44, -3}, {41, -4.2f}, {19, -5}, {8.5f, -5}, {8, -3.8f}, {-3, -3.8f}}, 4.6f, 0.7f);
    const Model butt = side({{-2.8f, -0.4f},
                             {-26, -0.2f},
                             {-26, -12.4f},
                             {-1, -13},
                             {-2, -10.4f},
                             {-8, -9.6f},
                             {-10.5f, -6.6f},
                             {-8, -3.8f},
                             {-2.8f, -3.8f}},
                            3.8f, 0.7f);
    // The pins are 0.15 wider than the forestock (4.6) and the butt (3.8), so that their heads
    // show on both sides.
    const Model screws = row(pin(1, -2.2f, 0.4f, 4.75f), 4, 12) + row(pin(-22, -6, 0.4f, 3.95f), 2, 7);
    const Model body =
        (forestock + butt + pistolGrip(-3.7f)).paint(green) + block(-1.5f, 20, -0.8f, 1.7f, 3.2f, 0.7f).paint(blued) +
        (screws + turned({{20, 1.4f}, {30, 1.15f}, {80, 0.95f}})).paint(gunmetal) +
        (block(-27.6f, -25.8f, -12.4f, 0, 4, 0.5f) + block(-21, -9, -0.4f, 1.7f, 3.6f, 0.9f)).paint(polymer) +
        rail(0, 19, 1.7f) + telescope(-6, 34, 2.4f, 2.7f) + triggerGroup(-3.8f) + bipod(42, -4.6f, 19) +
        flashHider(muzzle, 6.5f, 1.35f);
    return {body, magazine({9.6f, -2.2f, 8, 7.4f, 3, 0.4f}, blued),
            pipe(-4.5f, 0, 0.95f, 0.5f).paint(steel) + boltHandle(-1, 2.6f), muzzle};
}

/// Its action and magazine lie behind the grip.
GunModel heavySniperRifle() {
    constexpr float muzzle = 96;
    const Model receiver = block(-26, 22, -3.8f, 2.2f, 4.8f, 0.8f) + pipe(22, 40, 2.5f, -0.4f);
    const Model brake = block(85, muzzle, -1.9f, 1.9f, 5.4f, 0.8f).paint(blued) +
                        row(block(86.6f, 88.4f, -1.1f, 1.1f, 5.46f, 0), 3, 3).paint(recess);
    // The strip is 3.04 wide and the barrel 3 across, so a sliver shows on both sides. Turned by
    // 0, 60 and 120 degrees, three strips give six lines around the barrel.
    const Model flute = block(43, 78, -0.2f, 0.2f, 3.04f, 0);
    const Model pads = block(-29, -25.6f, -10.5f, 2.4f, 5, 1) + block(-21, -8, 1.4f, 3.4f, 5.2f, 1.1f) +
                       block(22, 35, -4.6f, -1.8f, 4.6f, 1) + pistolGrip(-3.6f);
    const Model body =
        receiver.paint(worn(0x4b525a)) + (pipe(40, 85, 1.5f) + row(pin(-3, -1.4f, 0.4f, 5), 4, 7)).paint(gunmetal) +
        brake + bore(muzzle, 0.9f) +
        (flute + flute.turnedZ(60) + flute.turnedZ(120) + row(pin(25, 0.2f, 0.7f, 4.9f), 5, 3)).paint(recess) +
        pads.paint(polymer) + rail(-3, 21, 2.2f) + telescope(-5, 36, 3, 3) + triggerGroup(-3.8f) +
        bipod(40, -3.6f, 27) + frontSight(82, 0.8f, 5.4f);
    return {body, magazine({-22, -2.4f, 14, 10.5f, 3.6f, 1}, worn(0x3c4148)), boltHandle(-7, 2), muzzle};
}

}  // namespace taltrove::content::gun
