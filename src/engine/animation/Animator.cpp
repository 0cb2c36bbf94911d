/*
 * Plays an animator graph on an object and those below it. Each frame the layers choose their
 * states, advance, and are applied to one list of poses that starts from the rest poses; the list
 * then goes to the transforms, and root motion follows.
 */
#include "engine/animation/Animator.h"

#include "engine/scene/Clock.h"

namespace taltrove {

std::string_view Animator::stateName(size_t layer) const {
    return layer < layers->size() ? (*layers)[layer].stateName() : std::string_view();
}

void Animator::onAnimate() {
    if (!graph) return;
    if (layers->empty()) bind();

    for (LayerPlayer& layer : *layers) layer.chooseState(*this);
    // Only after each layer has chosen, so that one trigger can reach several layers.
    clearTriggers();

    const float seconds = Clock::delta();
    Vec3 displacement{0};
    for (LayerPlayer& layer : *layers) displacement += layer.advance(*this, seconds);
    poseTargets();
    if (hasRootMotion) moveRoot(displacement, seconds);
    for (const LayerPlayer& layer : *layers) layer.updateHooks(*this);
}

void Animator::bind() {
    for (const AnimatorLayer& layer : graph->layers()) layers->emplace_back(layer);
    if (!targets.empty()) return;  // a copy of a running animator keeps the rest pose of its original
    for (const std::string& targetName : graph->targets()) {
        Transform* found = targetName.empty() ? &transform() : transform().findBelow(targetName);
        // A name that isn't found still gets an entry, so that `targets` stays in the order of the
        // graph's targets.
        targets.push_back({found, found ? LocalPose{found->localPosition(), found->localRotation()} : LocalPose{}});
    }
}

void Animator::poseTargets() {
    poses.clear();
    for (const Target& target : targets) poses.push_back(target.rest);
    for (const LayerPlayer& layer : *layers) layer.apply(poses);
    for (size_t i = 0; i < targets.size(); ++i)
        if (Transform* target = targets[i].transform.get()) target->setLocalPose(poses[i].position, poses[i].rotation);
}

void Animator::moveRoot(Vec3 localDisplacement, float seconds) {
    // The layers' displacement is in the object's own space, so it goes through the object's
    // matrix before a receiver or the transform gets it.
    const Vec3 displacement = transformVector(transform().matrix(), localDisplacement);
    if (auto* receiver = get<RootMotionReceiver>())
        receiver->onRootMotion(displacement, seconds);
    else
        transform().move(displacement);
}

}  // namespace taltrove
