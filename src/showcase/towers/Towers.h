#pragma once

#include "engine/scene/Component.h"

namespace taltrove {

class Monster;

/// Fires at the first monster within its range, at most once in an interval.
class Tower : public Component {
public:
    float m_shootInterval = 0.5f;
    float m_range = 4;
    Handle<SceneObject> m_projectileTemplate;

private:
    void onFrame() override;
    /// False if the tower lacks something that it needs.
    virtual bool shootAt(Monster& monster) = 0;

    double m_lastShotTime = -0.5;
};

/// Its projectiles carry a `GuidedProjectile`.
class SimpleTower final : public Tower {
    bool shootAt(Monster& monster) override;
};

/// It doesn't aim: its projectiles fly the way its shoot point faces.
class CannonTower final : public Tower {
public:
    Handle<Transform> m_shootPoint;

private:
    bool shootAt(Monster& monster) override;
};

/// Hurts the first monster that its trigger meets, and is spent.
class TowerProjectile : public Component {
public:
    float m_speed = 0.2f;
    int m_damage = 10;

private:
    void onContact(const Contact& contact) override;
};

class GuidedProjectile final : public TowerProjectile {
public:
    Handle<SceneObject> m_target;

private:
    void onFrame() override;
};

/// Nothing ends the flight of one that misses: the scene must catch it.
class CannonProjectile final : public TowerProjectile {
    void onFrame() override;
};

/// Destroys its object at any trigger contact.
class BulletController final : public Component {
    void onContact(const Contact& contact) override;
};

}  // namespace taltrove
