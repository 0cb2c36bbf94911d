/*
 * Finds or adds a clip's tracks by target name, and measures the clip by its latest key.
 */
#include "engine/animation/AnimationClip.h"

namespace taltrove {

AnimationTrack& AnimationClip::track(const std::string& target) {
    const auto found = std::ranges::find(tracks, target, &AnimationTrack::target);
    return found != tracks.end() ? *found : tracks.emplace_back(AnimationTrack{target, {}, {}});
}

float AnimationClip::length() const {
    float end = 0;
    // Positions that end at 1.5 and rotations at 2 give 2; no keys give 0.
    for (const AnimationTrack& track : tracks)
        end = std::max({end, track.position.endTime(), track.rotation.endTime()});
    return end;
}

}  // namespace taltrove
