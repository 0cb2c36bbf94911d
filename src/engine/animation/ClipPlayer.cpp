/*
 * Steps the playing clip by the clock in each frame and writes its tracks straight to the
 * transforms. At most one playback is current, held as an index into the list, so adding clips
 * while one plays does no harm. Ending, stopping and switching all go through stop, which rewinds
 * the clip but moves no object.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/scene/Clock.h"

namespace taltrove {

void ClipPlayer::add(std::shared_ptr<const AnimationClip> clip) {
    if (clip) playbacks.push_back({std::move(clip)});
}

ClipPlayer::Playback* ClipPlayer::find(std::string_view clipName) {
    const auto found = std::ranges::find_if(playbacks, [&](const Playback& one) { return one.clip->name == clipName; });
    return found != playbacks.end() ? &*found : nullptr;
}

bool ClipPlayer::play(std::string_view clipName) {
    const Playback* playback = find(clipName);
    if (!playback) return false;
    const auto index = static_cast<size_t>(playback - playbacks.data());
    // Playing the current clip again neither rewinds nor restarts it; another clip is rewound
    // before it loses its place.
    if (playing != index) stop();
    playing = index;
    return true;
}

void ClipPlayer::stop() {
    if (playing) playbacks[*playing].time = 0;
    playing.reset();
}

void ClipPlayer::finish() {
    if (!playing) return;
    Playback& playback = playbacks[*playing];
    // A clip played backward ends at time 0.
    playback.time = playback.speed < 0 ? 0 : playback.length();
    pose(playback);
    stop();
}

void ClipPlayer::onAnimate() {
    if (!playing) return;
    Playback& playback = playbacks[*playing];
    const float length = playback.length();
    // A looping clip of length 0 is treated as one that ends, as there is nothing to wrap around.
    const bool loops = playback.clip->isLooping && length > 0;
    playback.time += playback.speed * Clock::delta();
    if (loops) playback.time = wrap(playback.time, length);
    pose(playback);
    // The check follows the pose, so the last frame is shown before the time is rewound.
    if (!loops && (playback.speed < 0 ? playback.time <= 0 : playback.time >= length)) stop();
}

void ClipPlayer::pose(const Playback& playback) {
    for (const AnimationTrack& track : playback.clip->tracks) {
        Transform* target = track.target.empty() ? &transform() : transform().findBelow(track.target);
        if (!target) continue;
        if (!track.position.isEmpty()) target->setLocalPosition(track.position.at(playback.time));
        if (!track.rotation.isEmpty()) target->setLocalRotation(track.rotation.at(playback.time));
    }
}

}  // namespace taltrove
