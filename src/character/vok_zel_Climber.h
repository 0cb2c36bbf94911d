#pragma once

#include "engine/math/Shapes.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/scene/Component.h"

namespace taltrove {

/// Lets the builder's walking body climb. The walker calls it in its physics step.
class vok_zel_Climber : public Component {
public:
    float climbSpeedUp = 1;
    float climbSpeedDown = -1;
    float ClimbTestDistans = 1.2f;
    float ClimbDownTestDistans = 3;
    int ClimbType = 0;  ///< Of the last step.
    Vec3 ClimbStopPos{0};
    bool isClimbing = false;
    bool isNeadRotateUp = false;  ///< A step has tilted the body.
    Handle<CapsuleMover> m_CharacterController;
    BlockedSides m_CollisionFlags{};
    Vec3 m_MoveDir{0};
    Bounds curBounds;  ///< Of the walker, as it woke.

    /// Up for a positive value, down for a negative one.
    void Climb(float climbAxis);
    void ClimbUp(float climbSpeed);
    void ClimbDown(float climbSpeed);
    void ClimbStop();

    /// The climb type ahead, with the landing point and the tilt (radians) and shift that follow a leaning wall.
    int getClimbWallType(Vec3& FPosHit, float& alfa, Vec3& rotAxis, Vec3& deltMove) const;

private:
    void onWake() override;
    void moveAlongWall(float climbSpeed, float alfa, Vec3 rotAxis, Vec3 deltMove);
    void stepOntoTop();

    float feetDepth = 0;  ///< How far the walker's feet lie below its position.
};

}  // namespace taltrove
