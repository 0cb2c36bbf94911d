/*
 * Builds the pistol, the sword and the remote control around the hand, with the origin 7.5 cm
 * above the middle of the fist. The pistol comes as three models, so that its slide and magazine
 * can move apart from the frame; the other two are single pieces. Parts that share a paint are
 * joined first and painted together. Lengths are in centimetres for the helpers of GunParts.h, but
 * in metres where a kit shape such as box, lathe or torus is called directly.
 */
#include "content/objects/devices/DeviceModels.h"
#include "content/objects/devices/GunParts.h"

namespace taltrove::content::gun {

using namespace kit;
using namespace kit::paints;

GunModel servicePistol() {
    // Ends the barrel, places the dark bore and goes out with the model, where makeGun puts the
    // flash and the bullet's start. Keep these on the one value.
    constexpr float muzzle = 13;
    const Model slide =
        side({{-2.6f, -1.3f}, {12.6f, -1.3f}, {12.8f, 0.4f}, {12.3f, 1.2f}, {-1.7f, 1.2f}, {-2.5f, 0.3f}}, 2.4f, 0.45f);
    // Seven slanted bars, 2.46 wide on a slide of 2.4, so they stand out 0.03 cm on both sides.
    const Model serrations = row(side({{-0.4f, -1}, {-0.2f, -1}, {0.1f, 0.7f}, {-0.1f, 0.7f}}, 2.46f, 0), 7, 0.45f);
    const Model sights = moved(block(-1.2f, -0.5f, 1.1f, 1.75f, 0.5f, 0.08f), {0.45f, 0, 0}).pairedX() +
                         block(11, 11.9f, 1.1f, 1.65f, 0.3f, 0.08f);
    const Model rib = block(-0.5f, 11, 1.1f, 1.27f, 0.6f, 0);
    const Model safety =
        moved(pin(-1.3f, 0, 0.45f, 0.4f) + block(-1.3f, 0.2f, -0.5f, -0.05f, 0.4f, 0.1f), {-1.3f, 0, 0});
    // On the right, reaching x = 1.25 where the slide ends at 1.2, so the port shows on that side
    // alone.
    const Model port = moved(block(4, 6.8f, 0.1f, 1.05f, 1, 0.1f), {0.75f, 0, 0});
    // What is joined here runs back with each shot, so the sights, safety and port belong to it.
    // The glowing dot begins 0.05 cm behind the front sight, on the face towards the shooter.
    const Model action = slide.paint(gloss(0x555c68)) + (serrations + rib).paint(recess) + sights.paint(blued) +
                         (safety + port).paint(steel) +
                         block(10.95f, 11.05f, 1.35f, 1.6f, 0.2f, 0).paint(glow(0xff7a3c));

    const Model frame = side(rounded({{-3.2f, -1.3f},
                                      {11.8f, -1.3f},
                                      {11, -2.4f},
                                      {7.6f, -3},
                                      {3, -3},
                                      {2.4f, -5.6f},
                                      {1.3f, -11.4f},
                                      {-3.2f, -11.2f},
                                      {-2.6f, -7},
                                      {-1.2f, -3.2f}},
                                     0.4f),
                             2.1f, 0.3f);
    const Model grips =
        side(rounded({{-1.3f, -2.9f}, {2.2f, -2.9f}, {0.8f, -11}, {-3.7f, -10.9f}, {-3.1f, -7}}, 0.7f), 3, 0.55f);
    const Model hammer = side({{-3.5f, 0.1f}, {-3.3f, -0.6f}, {-2.4f, -1.3f}, {-2.2f, -0.2f}, {-3, 0.6f}}, 0.7f, 0.1f);
    const Model catchLever = moved(block(1.6f, 4.6f, -2, -1.5f, 0.3f, 0.1f), {-1.15f, 0, 0});
    // The barrel belongs to the body and stays still while the slide runs back around it. It ends
    // 0.2 cm ahead of the slide's front.
    const Model body = frame.paint(blued) + grips.paint(gloss(0x7d3520)) + triggerGroup(-2.9f) +
                       pin(-0.8f, -6.8f, 0.6f, 3.1f).paint(brass) +
                       (hammer + catchLever + pipe(4, muzzle, 0.62f)).paint(gunmetal) + bore(muzzle, 0.42f);
    // The foot reaches y = -2.2 - 9.6 = -11.8, just below the frame, so the floor plate shows. The
    // negative sweep leans the magazine back with the grip, and at 1.5 wide it fits inside the
    // frame's 2.1.
    return {body, magazine({-1.3f, -2.2f, 2.9f, 9.6f, 1.5f, -1.2f}, gunmetal), action, muzzle};
}

Model sword() {
    constexpr float fist = -7.5f;
    // Undoes the quarter turn made by `turned`, so the first number of a profile point is a height
    // along the sword.
    const auto upright = [](const Outline& profile) { return turned(profile).turnedX(-90); };
    // Four lathed sides, flattened, give the blade its ridge and its two edges.
    const Model blade = lathe({{0.027f, 0}, {0.021f, 0.66f}, {0, 0.78f}}, 4, 1).scaled({0.17f, 1, 1}).faceted();
    // A side outline, so the arms reach 10 cm forward and back, in line with the blade's edges.
    const Model guard = side(
        rounded({{-10, 2.2f}, {-9, -0.2f}, {0, -1.6f}, {9, -0.2f}, {10, 2.2f}, {7.5f, 0.9f}, {0, 1}, {-7.5f, 0.9f}},
                0.6f),
        2, 0.45f);
    const Model pommel = upright({{fist - 10.5f, 0.6f}, {fist - 9.5f, 2}, {fist - 8, 2.2f}, {fist - 6.4f, 1.2f}});
    // The rings have the handle's own radius of 1.35 cm, so half of each cord is sunk in it. Seven
    // at 1.7 cm apart run from y = -12.9 to -2.7, within the handle's -14 to -1.
    const Model winding = moved(torus(0.0135f, 0.0035f, 8, 4).repeated(7, {0, 0.017f, 0}), {0, fist - 5.4f, 0});
    return blade.paint(metal(0xdfe5ec)) + (guard + pommel).paint(brass) +
           pin(0, -0.2f, 0.75f, 2.5f).paint(gloss(0xc4202c)) +
           (upright({{fist - 6.5f, 1.35f}, {-1, 1.35f}}) + winding).paint(cloth(0x553320));
}

/// A handset with a spyglass on top; its keys and screen face the holder.
Model remoteControl() {
    // The handset's rear face is at z = -1.7, so pieces centred at -1.75 are partly sunk in it and
    // still stand out towards the holder.
    const auto onFace = [](const Model& piece, float y) { return moved(piece, {0, y, -1.75f}); };
    const Model key = box(Vec3{1.1f, 0.7f, 0.5f} * centimetre, 0.0015f);
    // Three columns 1.4 cm apart, shifted by -1.4 to centre them, and four rows going down.
    const Model keys = moved(key.repeated(3, {0.014f, 0, 0}).repeated(4, {0, -0.0115f, 0}), {-1.4f, 0, 0});
    const Model face = onFace(box({0.04f, 0.024f, 0.002f}).paint(glow(0x59d9a3)), -0.6f) +
                       onFace(keys.paint(gloss(0xd5d9df)), -5) +
                       onFace(cylinder(0.0065f, 0.006f, 10).turnedX(90).paint(gloss(0xe03a2c)), -3.2f);
    // The tube's axis is at y = 3 and its radius over the handset 1.7, so it dips 0.2 cm into the
    // top at 1.5 and leaves no gap.
    const Model glass =
        turned({{-3, 1.3f}, {-1, 1.3f}, {-0.5f, 1.7f}, {5, 1.7f}, {7, 2.3f}, {9.5f, 2.3f}}, 3).paint(blued) +
        pipe(2, 4, 1.85f, 3).paint(gloss(0xf0a020)) +
        (pipe(-3.04f, -3, 1, 3) + pipe(9.5f, 9.54f, 2, 3)).paint(metal(0x2f6f9f));
    // Shared by the rod and its ball, so that they stay joined if the aerial changes length.
    const Vec3 aerialTip{2.2f, 10, 0.6f};
    const Model aerial = strut({2.2f, 1, 0.6f}, aerialTip, 0.18f).paint(steel) +
                         moved(sphere(0.005f, 8), aerialTip).paint(gloss(0xe03a2c));
    return block(-1.7f, 1.7f, -13, 1.5f, 5.2f, 0.7f).paint(gloss(0x4a5361)) + face + glass + aerial;
}

}  // namespace taltrove::content::gun
