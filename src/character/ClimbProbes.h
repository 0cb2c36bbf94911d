#pragma once

#include <array>
#include <optional>

#include "engine/scene/Transform.h"

namespace taltrove {

/// Values of a climb type that mean more than the kind of the wall. Climbing down negates the wall's type.
namespace climbType {
inline constexpr int none = 0;
inline constexpr int ladder = 2;  ///< A humanoid attaches itself to it before it climbs.
inline constexpr int overTheTop = 4;

constexpr int downward(int wallType) {
    return wallType == overTheTop ? -ladder : -wallType;
}
}  // namespace climbType

/// The rays with which a climber feels for the wall in front of it.
class ClimbProbes {
public:
    struct Probe {
        Vec3 origin{0};
        std::optional<Vec3> hit{};
        int type = climbType::none;  ///< Of the placed object that was hit.
        float distance = 0;          ///< 0 unless a placed object was hit.
    };

    struct Setup {
        Vec3 feet;
        float height;
        float reach;
        float downReach;  ///< Of the search for a landing point.
        bool hasMiddle;
    };

    ClimbProbes(const Transform& body, const Setup& setup);

    Probe lowRight, lowLeft, highRight, highLeft, middle;

    int wallType() const;

    /// Where a climb over the top ends; zero when there is no ground.
    Vec3 landingPoint() const;

    /// Both feet find a climbable wall, and some of it is farther away than `standOff`.
    bool allowsCorrection(float standOff) const;

    /// From the body straight ahead to the climbable wall.
    std::optional<float> wallDistance() const;

    /// How much farther the wall is at the head than at the feet; 0 when the head finds none.
    float lean() const;
    /// Half the angle of that lean, in radians.
    float tiltAngle() const;
    Vec3 tiltAxis() const;

private:
    Probe cast(Vec3 origin) const;

    Setup setup;
    Vec3 forward;
    const SceneObject* climber;
};

/// Turns the body by an angle in radians about a world axis.
void turnClimber(Transform& body, Vec3 axis, float angle);

}  // namespace taltrove
