/*
 * Lets towers shoot copies of a projectile template at monsters. `Tower::onFrame` picks the target
 * and keeps the interval, while `shootAt` makes the projectile, which from then on acts by itself
 * through its own `onFrame` and `onContact`.
 */
#include "showcase/towers/Towers.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scenes.h"
#include "showcase/towers/Monster.h"

namespace taltrove {
namespace {

constexpr float launchHeight = 1.5f;

}  // namespace

void Tower::onFrame() {
    if (!m_projectileTemplate || Clock::preciseNow() < m_lastShotTime + m_shootInterval) return;
    for (Monster* monster : Scenes::findComponents<Monster>()) {
        // The first monster found in range is taken, not the nearest. If the shot fails, the time
        // of the last one stays, so the tower tries again in the next frame.
        if (distance(monster->transform().position(), transform().position()) > m_range) continue;
        if (shootAt(*monster)) m_lastShotTime = Clock::preciseNow();
        return;
    }
}

bool SimpleTower::shootAt(Monster& monster) {
    SceneObject& shot = m_projectileTemplate->copy(transform().position() + axis::up * launchHeight, noRotation);
    // Without a target the projectile would destroy itself in its next `onFrame`.
    if (auto* guided = shot.get<GuidedProjectile>()) guided->m_target = monster.object();
    return true;
}

bool CannonTower::shootAt(Monster&) {
    if (m_shootPoint) m_projectileTemplate->copy(m_shootPoint->position(), m_shootPoint->rotation());
    return bool(m_shootPoint);
}

void TowerProjectile::onContact(const Contact& contact) {
    Monster* monster =
        contact.kind == Contact::Kind::Trigger && contact.other ? contact.other->get<Monster>() : nullptr;
    if (!monster) return;
    monster->hurt(m_damage);
    object().destroy();
}

void GuidedProjectile::onFrame() {
    if (!m_target) return object().destroy();
    transform().setPosition(moveTowards(transform().position(), m_target->transform().position(), m_speed));
}

void CannonProjectile::onFrame() {
    transform().moveLocal(axis::forward * m_speed);
}

void BulletController::onContact(const Contact& contact) {
    if (contact.kind == Contact::Kind::Trigger) object().destroy();
}

}  // namespace taltrove
