#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorParameters.h"
#include "engine/animation/StateHook.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace taltrove {

/// What a state plays: no clip (the layers below show through), one clip, or a blend of clips in step.
struct Motion {
    using Weigh = std::function<void(const AnimatorParameters&, std::span<float> weights)>;
    using Scrub = std::function<float(const AnimatorParameters&)>;

    std::vector<AnimationClip> clips;
    Weigh weigh;       ///< Fills one weight per clip, adding up to 1; they come zeroed.
    float easing = 0;  ///< Seconds in which the blend follows a jump of its weights.
    Scrub scrub;       ///< Gives the share of the clip to show, in place of the passing of time.

    static Motion of(AnimationClip clip);

    /// Clips spread evenly round a circle on which the parameter runs from 0 up to `fullTurn`.
    static Motion around(std::string parameter, float fullTurn, std::vector<AnimationClip> clips, float easing);

    static Motion scrubbed(AnimationClip clip, Scrub scrub);
};

struct AnimatorState {
    std::string name;
    Motion motion;
    float fadeIn = 0.15f;  ///< seconds
    std::vector<std::function<std::shared_ptr<StateHook>()>> hooks = {};

    template <class Hook>
    AnimatorState&& with() && {
        hooks.push_back([] { return std::make_shared<Hook>(); });
        return std::move(*this);
    }
};

/// A way into a state. In each step a layer takes the first transition that is open.
struct AnimatorTransition {
    using Condition = std::function<bool(const AnimatorParameters&)>;
    /// Against the moment at which the present state has played through.
    enum Timing { AnyTime, BeforeEnd, AfterEnd };

    std::vector<std::string> from;  ///< Empty for any state.
    std::string to;                 ///< When it is the present state, the layer stays there.
    Condition when = {};            ///< Empty for always.
    Timing timing = AnyTime;
};

/// One state machine. It starts in its first state, and covers only the objects that its clips have tracks for.
struct AnimatorLayer {
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    bool isAdditive = false;   ///< Offsets and turns what the layers below give, instead of replacing it.
    bool followsSpeed = true;  ///< Runs at the animator's speed, rather than in real time.
};

/// The layers of an Animator, lowest first. Shared by all animators of a kind.
class AnimatorGraph {
public:
    explicit AnimatorGraph(std::vector<AnimatorLayer> layers);

    std::span<const AnimatorLayer> layers() const { return allLayers; }

    /// The names of all animated objects. Every clip has one track for each, in this order.
    std::span<const std::string> targets() const { return targetNames; }

private:
    void forEachClip(const std::function<void(AnimationClip&)>& visit);

    std::vector<AnimatorLayer> allLayers;
    std::vector<std::string> targetNames;
};

}  // namespace taltrove
