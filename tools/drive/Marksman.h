#pragma once

#include "engine/math/Random.h"
#include "engine/scene/Handle.h"

namespace taltrove {

class Driver;
class SceneObject;

/// Shoots from where the player stands. Like a person, it needs a moment for each shot and misses a bull's eye by a
/// little; it never shoots through what costs points.
class Marksman {
public:
    explicit Marksman(Driver& driver) : driver(driver) {}

    bool seesTarget() const;
    /// At the bursting target nearest to the aim, or else at paper if a score is needed. May do nothing.
    void shootOnce();
    void burstAllInSight();
    void shootAt(Vec3 point);

    int shotsFired() const { return shots; }

private:
    void getReady();
    /// False when the target was lost from sight first.
    bool follow(const Handle<SceneObject>& target);
    void pullTrigger(Vec3 point);

    Driver& driver;
    Random unsteadiness;
    int shots = 0;
    int failedAims = 0;  // in a row
};

}  // namespace taltrove
