#pragma once

#include <memory>

namespace taltrove {
class AnimatorGraph;
}

namespace taltrove::content::humanoid {

/// The tangent of the steepest look, in the camera and in the arms alike. With it, a look step turns the view as far
/// upwards as it does sideways.
inline constexpr float steepestLookSlope = 2.327f;

enum StateLayer { bodyLayer, stanceLayer, gestureLayer, aimLayer, painLayer };

/// What every humanoid's animator plays.
std::shared_ptr<const AnimatorGraph> stateMachine();

}  // namespace taltrove::content::humanoid
