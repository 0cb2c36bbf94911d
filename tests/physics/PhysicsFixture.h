#pragma once

#include <functional>

#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/terrain/Terrain.h"
#include "support/EngineTest.h"

namespace taltrove {

struct ContactLog : Component {
    std::vector<Contact> contacts;

    void onContact(const Contact& contact) override { contacts.push_back(contact); }
};

class PhysicsTest : public EngineTest {
protected:
    static SceneObject& box(Vec3 center, Vec3 size = Vec3{1}, Vec3 euler = Vec3{0});
    static SceneObject& ball(Vec3 center, float radius);
    /// A cylinder standing on `foot`, with a mesh collider.
    static SceneObject& can(Vec3 foot, float radius, float height);
    /// A slab whose top is at height 0.
    static SceneObject& floor() { return box({0, -0.5f, 0}, {100, 1, 100}); }
    /// 64 metres square, with cells of one metre.
    static Terrain& terrain(const std::function<float(float x, float z)>& height, Vec3 corner = Vec3{0});
    static float hills(float x, float z) { return 10 + 1.5f * std::sin(x * 0.3f) + 1.2f * std::cos(z * 0.4f); }

    bool comesToRest(float seconds = 5) {
        return driver.waitUntil([] { return Physics::awakeBodyCount() == 0; }, seconds);
    }
};

}  // namespace taltrove
