/*
 * Blends objects between their poses before and after a physics step. A step begins by restoring
 * the true poses, notes where each followed object starts and, at its end, where it has arrived;
 * show then places it in between. A pose that differs from the last one shown counts as a move by
 * the game.
 */
#include "engine/physics/simulation/Smoothing.h"

namespace taltrove::physics {

void Smoothing::beginStep() {
    show(1);
    ways.clear();
    isInStep = true;
}

void Smoothing::follow(Transform& transform) {
    if (isInStep && followed.insert(transform.id()).second) {
        ways.push_back({transform, depthOf(transform), Pose::of(transform)});
    }
}

void Smoothing::endStep() {
    if (!std::exchange(isInStep, false)) return;
    // An object released during the step is no longer in the set, so its way goes too.
    std::erase_if(ways, [this](const Way& way) { return !way.transform || !followed.contains(way.transform.id()); });
    std::ranges::stable_sort(ways, {}, &Way::depth);
    for (Way& way : ways) way.to = way.shown = Pose::of(*way.transform);
    if (!followed.empty()) followed = {};
}

void Smoothing::show(float amount) {
    std::erase_if(ways, [](Way& way) { return !way.takeInOutsideMoves(); });
    for (const auto& [transform, depth, from, to, shown] : ways) {
        const Vec3 position = amount < 1 ? blend(from.position, to.position, amount) : to.position;
        if (from.rotation != to.rotation) {
            transform->setPose(position, amount < 1 ? blend(from.rotation, to.rotation, amount) : to.rotation);
        } else if (position != transform->position()) {
            transform->setPosition(position);
        }
    }
    // The next comparison is exact, so it needs the pose that the transform reports, not the one
    // asked for.
    for (Way& way : ways) way.shown = Pose::of(*way.transform);
}

bool Smoothing::Way::takeInOutsideMoves() {
    constexpr float longestNudge = 0.5f;
    if (!transform) return false;
    const Pose now = Pose::of(*transform);
    if (now == shown) return true;
    // With ends at x = 0 and 2, shown at 1 but found at 1.2, the way now runs from 0.2 to 2.2.
    const Vec3 shift = now.position - shown.position;
    const Quat turn = now.rotation * glm::conjugate(shown.rotation);
    for (Pose* end : {&from, &to}) *end = {end->position + shift, normalize(turn * end->rotation)};
    return length(shift) < longestNudge;
}

int depthOf(const Transform& transform) {
    int depth = 0;
    for (const Transform* above = transform.parent(); above; above = above->parent()) ++depth;
    return depth;
}

}  // namespace taltrove::physics
