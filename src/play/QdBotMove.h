#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace taltrove {

/// Drives its object towards a finish. It follows an obstacle sideways until its probes find the way clear.
class QdBotMove : public Component {
public:
    using Probes = std::vector<Handle<Transform>>;

    Handle<Transform> finih;
    Probes ForvardRay, LeftRay, RightRay;  ///< Where the probing rays start.
    float speedCube = 3;

    /// The side on which it keeps the obstacle while it passes.
    static Vec3 OptionRay(const Transform& block, const Transform& myTransform);
    /// The Euler angles with which it runs along the obstacle.
    static Vec3 OptionDirection(const Transform& block, const Transform& myTransform);

private:
    void onFrame() override;

    void headForFinish();
    void passObstacle();

    Handle<Transform> TargetPregrada;  // the obstacle that it is passing
    bool stenaTime = false;            // it has cleared the obstacle, and holds its course a moment longer
    float timeFlag = 0;
};

}  // namespace taltrove
