/*
 * Builds what animators play: motions made of one clip, a scrubbed clip or a circle of clips, and
 * the graph that holds them in layers. The graph's constructor lists the name of each tracked
 * object once, then reorders the tracks of every clip to match that list, which lets LayerPlayer
 * fetch a track by index instead of by name.
 */
#include "engine/animation/AnimatorGraph.h"

#include <cmath>

namespace taltrove {

Motion Motion::of(AnimationClip clip) {
    Motion motion;
    motion.clips.push_back(std::move(clip));
    return motion;
}

Motion Motion::around(std::string parameter, float fullTurn, std::vector<AnimationClip> clips, float easing) {
    const auto weigh = [parameter, fullTurn](const AnimatorParameters& parameters, std::span<float> weights) {
        const float turns = parameters.getFloat(parameter) / fullTurn;
        // For four clips and a full turn of 360, a value of -45 gives -0.125 turns, which floor
        // turns into 0.875 and so place 3.5: clips 3 and 0 get half each.
        const float place = (turns - std::floor(turns)) * static_cast<float>(weights.size());
        const auto before = static_cast<size_t>(place);
        const float beyond = place - static_cast<float>(before);
        // The remainder closes the circle from the last clip to the first. Adding keeps the sum at
        // 1 even when a single clip is both neighbours.
        weights[before % weights.size()] += 1 - beyond;
        weights[(before + 1) % weights.size()] += beyond;
    };
    return {std::move(clips), weigh, easing, {}};
}

Motion Motion::scrubbed(AnimationClip clip, Scrub scrub) {
    Motion motion = of(std::move(clip));
    motion.scrub = std::move(scrub);
    return motion;
}

AnimatorGraph::AnimatorGraph(std::vector<AnimatorLayer> layers) : allLayers(std::move(layers)) {
    forEachClip([&](const AnimationClip& clip) {
        for (const AnimationTrack& track : clip.tracks)
            if (std::ranges::count(targetNames, track.target) == 0) targetNames.push_back(track.target);
    });
    // This needs the complete list of names, hence a second pass.
    forEachClip([&](AnimationClip& clip) {
        std::vector<AnimationTrack> ordered;
        for (const std::string& target : targetNames) ordered.push_back(std::move(clip.track(target)));
        clip.tracks = std::move(ordered);
    });
}

void AnimatorGraph::forEachClip(const std::function<void(AnimationClip&)>& visit) {
    for (AnimatorLayer& layer : allLayers)
        for (AnimatorState& state : layer.states)
            for (AnimationClip& clip : state.motion.clips) visit(clip);
}

}  // namespace taltrove
