#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace taltrove {

/// Fits the clips, which are made for level ground, to a slope: the feet lie on it, and the hips sink until the lower
/// foot can reach it. The eye and the hands stay, so the aim is not disturbed.
class FootPlanting : public Component {
public:
    /// After the animator has posed the goals, and before the legs reach for them.
    static constexpr int order = stepOrder::last - 1;

    Handle<Transform> hips;
    std::vector<Handle<Transform>> footGoals;  ///< Children, like the hips.

private:
    /// The ground under the body.
    struct Slope {
        Vec3 normal = axis::up;
        float gap = 0;  ///< A capsule on a slope touches it beside its lowest point.
    };

    void onAnimate() override;
    Slope feelGround() const;

    Slope slope;
};

}  // namespace taltrove
