/*
 * Steers with two states, told apart by TargetPregrada. While it is empty the bot turns gradually
 * to the finish and probes ahead; a hit becomes the target, and the bot turns at once to run along
 * it. From then on it probes sideways, and when that side is clear it holds a new course for a
 * second before it heads for the finish again.
 */
#include "play/QdBotMove.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Clock.h"

namespace taltrove {

namespace {

constexpr float stopDistance = 3;
constexpr float reachAhead = 2;
constexpr float reachAside = 4;
constexpr float turnRate = 2;
constexpr float courseHeldFor = 1;  // seconds

bool passesOnTheRight(const Transform& block, const Transform& bot) {
    return block.position().x < bot.position().x;
}

Transform* probe(const QdBotMove::Probes& origins, Vec3 direction, float reach) {
    for (const Handle<Transform>& origin : origins) {
        const auto hit = origin ? Physics::castRay({origin->position(), direction}, reach) : std::nullopt;
        if (hit) return &hit->object()->transform();
    }
    return nullptr;
}

}  // namespace

Vec3 QdBotMove::OptionRay(const Transform& block, const Transform& myTransform) {
    return passesOnTheRight(block, myTransform) ? -myTransform.right() : myTransform.right();
}

Vec3 QdBotMove::OptionDirection(const Transform& block, const Transform& myTransform) {
    // For a block at yaw 30 with a smaller world x than the bot, the new yaw is 120; otherwise it
    // is -60.
    return block.euler() + Vec3{0, passesOnTheRight(block, myTransform) ? 90 : -90, 0};
}

void QdBotMove::onFrame() {
    if (!finih) return;
    // Within the stop distance only the forward motion ends; the steering below goes on.
    if (distance(transform().position(), finih->position()) > stopDistance)
        transform().moveLocal(axis::forward * speedCube * Clock::delta());
    if (TargetPregrada) {
        passObstacle();
    } else {
        headForFinish();
    }
    if (stenaTime && Clock::now() > timeFlag + courseHeldFor) {
        stenaTime = false;
        TargetPregrada = nullptr;
    }
}

void QdBotMove::headForFinish() {
    Transform& own = transform();
    own.setRotation(blend(own.rotation(), facing(finih->position() - own.position()), turnRate * Clock::delta()));
    TargetPregrada = probe(ForvardRay, own.forward(), reachAhead);
    if (TargetPregrada) own.setEuler(OptionDirection(*TargetPregrada, own));
}

void QdBotMove::passObstacle() {
    const Probes& origins = passesOnTheRight(*TargetPregrada, transform()) ? LeftRay : RightRay;
    // Once the hold has begun there is no more probing, so timeFlag is not renewed and the hold
    // can run out.
    if (stenaTime || probe(origins, OptionRay(*TargetPregrada, transform()), reachAside)) return;
    stenaTime = true;
    timeFlag = Clock::now();
    transform().setRotation(TargetPregrada->rotation());
}

}  // namespace taltrove
