#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace taltrove {

/// Walks straight to its goal, where it is gone. Like all speeds of this sample, its own is a distance a frame.
class Monster : public Component {
public:
    static constexpr float m_reachDistance = 0.3f;

    Handle<SceneObject> m_moveTarget;
    float m_speed = 0.1f;
    int m_maxHP = 30;
    int m_hp = 0;

    /// Destroys it at no hit points.
    void hurt(int damage);

private:
    void onStart() override { m_hp = m_maxHP; }
    void onFrame() override;
};

/// Releases a monster every few seconds.
class Spawner : public Component {
public:
    float m_interval = 3;
    Handle<SceneObject> m_moveTarget;
    /// Gives a new monster its looks.
    std::function<void(Monster&)> dress;

private:
    void onStart() override;
    void onFrame() override;

    double m_lastSpawn = -1;
};

}  // namespace taltrove
