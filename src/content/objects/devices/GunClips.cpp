/*
 * Builds the clips for firing and reloading, with keys set as shares of the length asked for, so
 * one pattern of motion fits fast and slow guns alike. Both clips move the same three named
 * objects and bring them home by their last keys, so either can follow the other without leaving a
 * part displaced.
 */
#include "content/objects/devices/GunClips.h"

namespace taltrove::content {

namespace {

const Vec3 home{0};
const Vec3 actionBack{0, 0, -0.035f};

}  // namespace

std::shared_ptr<AnimationClip> fireClip(float kick, float seconds) {
    constexpr float climbPerMetre = 110;  // degrees
    // A negative turn about x lifts the muzzle: a kick of 0.03 m climbs 3.3 degrees at its full
    // share.
    const auto pitched = [&](float share) { return fromEuler(-kick * climbPerMetre * share, 0, 0); };
    const Vec3 thrown{0, 0, -kick};

    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Fire";
    AnimationTrack& body = clip->track(gunBody);
    // Starts half thrown, so the gun jumps on the very first frame, and peaks at 12% of the clip.
    body.position.add(0, thrown * 0.5f)
        .add(seconds * 0.12f, thrown)
        .add(seconds * 0.5f, thrown * 0.25f)
        .add(seconds, home);
    body.rotation.add(0, pitched(0.2f))
        .add(seconds * 0.2f, pitched(1))
        .add(seconds * 0.6f, pitched(0.25f))
        .add(seconds, noRotation);
    clip->track(gunAction).position.add(0, home).add(seconds * 0.15f, actionBack).add(seconds * 0.5f, home);
    clip->track(gunMagazine).position.add(0, home);  // a shot can cut a reload short
    return clip;
}

std::shared_ptr<AnimationClip> reloadClip(float seconds) {
    const Vec3 pulled{0, -0.06f, 0};
    const Vec3 away{-0.08f, -0.4f, -0.08f};
    const Quat canted = fromEuler(-8, 0, -16);

    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Reload";
    AnimationTrack& body = clip->track(gunBody);
    body.position.add(0, home)
        .add(seconds * 0.58f, home)
        .add(seconds * 0.62f, {0, 0.008f, 0})
        .add(seconds * 0.7f, home);
    body.rotation.add(0, noRotation).add(seconds * 0.15f, canted).add(seconds * 0.8f, canted).add(seconds, noRotation);
    KeyFrames<Vec3>& magazine = clip->track(gunMagazine).position;
    // Leaves and returns by way of the pulled pose, 6 cm straight below, so that it slides in and
    // out in line and swings aside only when clear. In a reload of 1.3 s it is home at 0.78 s; the
    // body's 8 mm bump follows, and then the action is worked.
    magazine.add(0, home)
        .add(seconds * 0.12f, pulled)
        .add(seconds * 0.3f, away)
        .add(seconds * 0.5f, pulled)
        .add(seconds * 0.6f, home);
    clip->track(gunAction)
        .position.add(seconds * 0.72f, home)
        .add(seconds * 0.82f, actionBack)
        .add(seconds * 0.87f, home);
    return clip;
}

}  // namespace taltrove::content
