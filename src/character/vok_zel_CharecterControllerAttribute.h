#pragma once

#include "engine/scene/Component.h"

namespace taltrove {

/// A humanoid's tunables, and the input state that its controllers write and its action layer reads.
class vok_zel_CharecterControllerAttribute : public Component {
public:
    static constexpr float minSpeed = 0.2f;  ///< Also the smallest stick deflection that moves.
    static constexpr float maxSpeed = 1.5f;

    float DefaultSpeed = 1;  ///< Of the animator while idle.
    float moveSpeed = 1;     ///< Of the animator while moving.
    float moveSpeedStep = 0.1f;
    float DefaultMoveSpeed = 1;

    bool isMove = false;
    bool isNoIdle = false;  ///< The character is busy: something happened in this frame.
    bool isWalk = false;
    float moveType = 0;  ///< Quarter turns clockwise from straight ahead, from 0 up to 4.
    bool isRotateLeft = false;
    bool isRotateRight = false;

    // For each kind of attack, the animator's speed and the shortest interval in seconds.
    float attackSpeed0 = 1, attackTemp0 = 1;
    float attackSpeed2 = 1, attackTemp2 = 1;
    float attackSpeed4 = 1, attackTemp4 = 1;
    float attackSpeed6 = 1, attackTemp6 = 1;

    float gorizontAngleStep = 0.05f;

    float jumpPowerMult = 3;
    float jumpPowerMin = 4;
    float jumpForwardOnIdle = 1;
    float jumpVilocityY = 4;
    float jumpMinTime = 0.35f;
    float SpeedFaling = 1;

    float climbSpeedUp = 1.5f;
    float climbSpeedDown = -1;
    int ReloadType = 2;

    bool isClimb = false;     ///< Attached to a wall.
    bool isClimbing = false;  ///< A step of this climb has moved the character.
    bool isCrouch = false;
    bool isDeath = false;
    bool isAttackOnRun = false;    ///< The attack on the run was renewed in this frame.
    bool isAttackinOnRun = false;  ///< An attack on the run is in progress.

    /// Turns a stick's deflection into a direction and a speed. False, with both 0, for a stick at rest.
    static bool getMoveDirect(float Horiz, float Vert, float& MoveDirect, float& MoveSpeed);
    /// The same into `moveType`, `moveSpeed` and `isMove`.
    bool getMoveDirect(float Horiz, float Vert);

    /// Keeps `moveSpeed` between `minSpeed` and `maxSpeed`.
    void stepMoveSpeed(float steps);
};

}  // namespace taltrove
