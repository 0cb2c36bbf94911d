#pragma once

#include "engine/animation/AnimatorGraph.h"

namespace taltrove {

struct LocalPose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

/// Runs one layer of an animator: its present state, and those that are still fading out.
class LayerPlayer {
public:
    explicit LayerPlayer(const AnimatorLayer& layer) : layer(&layer) {}

    /// Takes the first open transition, running the hooks of both states.
    void chooseState(Animator& animator);

    /// Returns how far the clips carry the animated object meanwhile, in its own space.
    Vec3 advance(const Animator& animator, float seconds);

    /// Lays this layer over the poses of the graph's targets.
    void apply(std::span<LocalPose> poses) const;

    void updateHooks(Animator& animator) const;

    /// Empty before the first step.
    std::string_view stateName() const;

private:
    struct Visit {
        const AnimatorState* state;
        std::vector<float> clipWeights;
        float length = 0;  ///< seconds
        float plays = 0;   ///< How many times the clips have run through.
        float weight = 0;
    };

    const AnimatorState* nextState(const AnimatorParameters& parameters) const;
    void enter(const AnimatorState& state, Animator& animator);
    void fade(float seconds);
    Vec3 rootVelocity() const;

    const AnimatorLayer* layer;
    std::vector<Visit> visits;  ///< The present state is the last.
    std::vector<std::shared_ptr<StateHook>> hooks;
};

}  // namespace taltrove
