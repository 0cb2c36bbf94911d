/*
 * Releases monsters at intervals and moves each one towards its goal until it arrives or its hit
 * points run out.
 */
#include "showcase/towers/Monster.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Clock.h"

namespace taltrove {

void Monster::hurt(int damage) {
    m_hp -= damage;
    if (m_hp <= 0) object().destroy();
}

void Monster::onFrame() {
    if (!m_moveTarget) return;
    const Vec3 here = transform().position(), goal = m_moveTarget->transform().position();
    if (distance(here, goal) <= m_reachDistance) return object().destroy();
    transform().setPosition(moveTowards(here, goal, m_speed));
}

void Spawner::onStart() {
    Clock::setSpeed(1);
    m_lastSpawn = Clock::preciseNow();
}

void Spawner::onFrame() {
    if (Clock::preciseNow() <= m_lastSpawn + m_interval) return;
    // Counted from now rather than from the time that was due, so a long pause brings one monster
    // and not several in a row.
    m_lastSpawn = Clock::preciseNow();

    SceneObject& capsule = SceneObject::create("Capsule", transform().position());
    capsule.add<CapsuleCollider>().setRadius(0.5f).setHeight(2);
    capsule.add<RigidBody>().setUseGravity(false);
    Monster& monster = capsule.add<Monster>();
    monster.m_moveTarget = m_moveTarget;
    // Comes last, so that the callback finds the monster with its collider, body and goal.
    if (dress) dress(monster);
}

}  // namespace taltrove
