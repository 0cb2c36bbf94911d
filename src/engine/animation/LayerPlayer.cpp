/*
 * Runs a layer as a list of visits to states, the last being the present one and the others fading
 * out. chooseState must come first, since it makes the first visit, and advance reads the last
 * one. advance moves the fade, the playing positions and the blend weights; apply then turns these
 * into poses without changing them. The visits' weights add up to about 1, which rootVelocity
 * relies on, while PoseMean divides by the actual total.
 */
#include "engine/animation/LayerPlayer.h"

#include "engine/animation/Animator.h"

#include <cmath>

namespace taltrove {
namespace {

constexpr float faintestWeight = 1e-4f;

/// Moves the weights of a blend towards what the parameters ask for, by a share of the way.
void reweigh(const Motion& motion, const AnimatorParameters& parameters, std::vector<float>& weights, float share) {
    // Without a weigh function the weights keep their initial 1, as a single clip needs.
    if (!motion.weigh) return;
    std::vector<float> wanted(weights.size());
    motion.weigh(parameters, wanted);
    // With share 0.5, a weight of 0.2 that should be 1 becomes 0.6. The sum stays 1 when both sets
    // add up to 1.
    for (size_t i = 0; i < weights.size(); ++i) weights[i] += (wanted[i] - weights[i]) * share;
}

/// A weighted mean of poses, gathered one at a time.
class PoseMean {
public:
    void add(const LocalPose& pose, float weight) {
        total += weight;
        sum.position += pose.position * weight;
        // A quaternion and its negative are the same rotation, so one that points away from the
        // sum is flipped; otherwise the two would cancel out.
        sum.rotation += pose.rotation * (glm::dot(sum.rotation, pose.rotation) < 0 ? -weight : weight);
    }

    // Normalizing already removes the total from the rotation.
    LocalPose result() const { return {sum.position / total, glm::normalize(sum.rotation)}; }

private:
    // The rotation starts from all zeros, not from identity, which would count as one more pose in
    // the mean.
    LocalPose sum{Vec3(0), Quat(0, 0, 0, 0)};
    float total = 0;
};

LocalPose sample(const AnimationTrack& track, float time, const LocalPose& fallback) {
    return {track.position.isEmpty() ? fallback.position : track.position.at(time),
            track.rotation.isEmpty() ? fallback.rotation : track.rotation.at(time)};
}

}  // namespace

void LayerPlayer::chooseState(Animator& animator) {
    if (visits.empty()) enter(layer->states.front(), animator);
    const AnimatorState* next = nextState(animator);
    if (next && next != visits.back().state) enter(*next, animator);
}

// A transition to an unknown state is passed over, and the search goes on. One to the present
// state ends the search, which keeps later transitions from being taken.
const AnimatorState* LayerPlayer::nextState(const AnimatorParameters& parameters) const {
    const Visit& present = visits.back();
    for (const AnimatorTransition& transition : layer->transitions) {
        // At 0.4 plays an AfterEnd transition is skipped, at 1.2 a BeforeEnd one. Plays of a loop
        // keep counting up, so AfterEnd stays open once the first run is through.
        if (transition.timing == (present.plays < 1 ? AnimatorTransition::AfterEnd : AnimatorTransition::BeforeEnd))
            continue;
        if (!transition.from.empty() && std::ranges::count(transition.from, present.state->name) == 0) continue;
        if (transition.when && !transition.when(parameters)) continue;
        const auto found = std::ranges::find(layer->states, transition.to, &AnimatorState::name);
        if (found != layer->states.end()) return &*found;
    }
    return nullptr;
}

// The old hooks leave while their state is still the present one; the new ones enter after the
// visit is added, so stateName already gives the new state.
void LayerPlayer::enter(const AnimatorState& state, Animator& animator) {
    for (const auto& hook : hooks) hook->onExit(animator);

    const Motion& motion = state.motion;
    Visit visit{&state, std::vector<float>(motion.clips.size(), 1)};
    // The first clip's length sets the pace for all clips of a blend.
    visit.length = motion.clips.empty() ? 0 : motion.clips.front().length();
    // The first state has nothing to fade from and starts at full weight.
    visit.weight = visits.empty() ? 1 : 0;
    reweigh(motion, animator, visit.clipWeights, 1);
    visits.push_back(std::move(visit));

    hooks.clear();
    for (const auto& makeHook : state.hooks) hooks.emplace_back(makeHook())->onEnter(animator);
}

Vec3 LayerPlayer::advance(const Animator& animator, float seconds) {
    const float clipSeconds = layer->followsSpeed ? seconds * animator.speed : seconds;
    // Taken before the fade and the blend change the weights, to be averaged with the velocity
    // after them.
    const Vec3 velocityBefore = rootVelocity();
    fade(seconds);
    // With an easing, the share 1 - exp(-3 * seconds / easing) closes about 95 percent of a gap
    // within the easing time, however many frames that takes.
    for (Visit& visit : visits) {
        const Motion& motion = visit.state->motion;
        if (motion.scrub)
            visit.plays = motion.scrub(animator);
        else
            visit.plays = visit.length > 0 ? visit.plays + clipSeconds / visit.length : 1;
        // A state that is being left keeps its blend: the parameters now speak of the next one.
        if (&visit == &visits.back())
            reweigh(motion, animator, visit.clipWeights,
                    motion.easing > 0 ? 1 - std::exp(-3 * seconds / motion.easing) : 1);
    }
    // If the velocity goes from 2 to 4 over 0.1 clip seconds, the object moves (2 + 4) * 0.05 =
    // 0.3.
    return (velocityBefore + rootVelocity()) * (clipSeconds / 2);
}

void LayerPlayer::fade(float seconds) {
    Visit& present = visits.back();
    const float fadeIn = present.state->fadeIn;
    const float othersBefore = 1 - present.weight;
    // With a fade of 0.15 s, a step of 0.03 s takes 0.2 from the others. Visits at 0.4 and 0.6
    // under a newly entered state become 0.32 and 0.48, and the new one gets 0.2.
    const float others = fadeIn > 0 ? std::max(0.f, othersBefore - seconds / fadeIn) : 0;
    // Returning here also avoids dividing by zero below when no other visit has any weight.
    if (others <= faintestWeight) {
        present.weight = 1;
        visits.erase(visits.begin(), visits.end() - 1);
        return;
    }
    for (Visit& visit : visits) visit.weight *= others / othersBefore;
    present.weight = 1 - others;
    const AnimatorState* presentState = present.state;
    // The present state is spared because its own weight may still be tiny early in a fade. It is
    // compared by a saved pointer, as erasing shifts the visits.
    std::erase_if(visits,
                  [&](const Visit& visit) { return visit.weight < faintestWeight && visit.state != presentState; });
}

Vec3 LayerPlayer::rootVelocity() const {
    Vec3 velocity{0};
    for (const Visit& visit : visits)
        for (size_t i = 0; i < visit.clipWeights.size(); ++i)
            velocity += visit.state->motion.clips[i].rootVelocity * (visit.weight * visit.clipWeights[i]);
    return velocity;
}

// The index of a pose is also the index of its track, so the poses must be in the order of the
// graph's targets.
void LayerPlayer::apply(std::span<LocalPose> poses) const {
    for (size_t target = 0; target < poses.size(); ++target) {
        LocalPose& pose = poses[target];
        // What a missing track or a state without clips contributes: no change in an additive
        // layer, otherwise the pose from the layers below.
        const LocalPose untouched = layer->isAdditive ? LocalPose{} : pose;
        PoseMean mean;
        for (const Visit& visit : visits) {
            const auto& clips = visit.state->motion.clips;
            if (clips.empty()) mean.add(untouched, visit.weight);
            for (size_t i = 0; i < clips.size(); ++i) {
                if (visit.clipWeights[i] < faintestWeight) continue;
                // A loop of 2 s at 2.25 plays is shown at 0.25 * 2 = 0.5 s.
                const float share = clips[i].isLooping ? visit.plays - std::floor(visit.plays) : visit.plays;
                mean.add(sample(clips[i].tracks[target], share * visit.length, untouched),
                         visit.weight * visit.clipWeights[i]);
            }
        }
        const LocalPose own = mean.result();
        // The additive turn is applied after the pose's own, thus about the parent's axes.
        pose = layer->isAdditive ? LocalPose{pose.position + own.position, own.rotation * pose.rotation} : own;
    }
}

void LayerPlayer::updateHooks(Animator& animator) const {
    for (const auto& hook : hooks) hook->onUpdate(animator);
}

std::string_view LayerPlayer::stateName() const {
    return visits.empty() ? std::string_view() : visits.back().state->name;
}

}  // namespace taltrove
