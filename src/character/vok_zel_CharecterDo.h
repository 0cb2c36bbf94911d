#pragma once

#include <string_view>

#include "character/CharacterKinds.h"
#include "character/vok_zel_AudioLib.h"
#include "engine/scene/Component.h"
#include "play/QdItemUse.h"

namespace taltrove {

class Animator;
class CapsuleCollider;
class ClimbProbes;
class Footing;
class QdItemDevA;
class QdPCSlots;
class RigidBody;
class vok_zel_CharecterControllerAttribute;
class vok_zel_CharecterType;

/// The action layer of a humanoid: all that it can do, told to its animator, whose root motion then moves it.
/// A controller brackets each frame's actions with `UpdateStartKey` and `UpdateEndKey`. An action that comes too soon
/// after the last of its kind is ignored.
class vok_zel_CharecterDo : public Component {
public:
    static constexpr int order = stepOrder::characterActions;
    static constexpr float MoveTestDistans = 0.3f;  ///< Reach of the step-up probes.

    vok_zel_WeaponsType LastWeaponType = vok_zel_WeaponsType::NoCombat;
    vok_zel_WeaponsType curWeaponType = vok_zel_WeaponsType::NoCombat;

    float ClimbMinTime = 1.5f;  ///< The longest that a climb over the top may take.
    float ClimbTestDistans = 1.2f;
    float ClimbDownTestDistans = 3;
    float minClimbFloorDistans = 0.3f;
    float ClimbMinDeltaDistans = 0.05f;
    float ClimbMinDistans = 0.1f;
    float minFallingDistans = 1.1f;  ///< Farther than this from the floor it falls,
    float minFloorDistanse = 0.3f;   ///< and nearer than this it stands.
    float AttackTimeOut = 2;
    float HeightPatrOnCrouch = 0.55f;
    float CameraPatrOnCrouch = 0.65f;
    float rotateSpeed = 400;  ///< degrees a second
    Handle<vok_zel_AudioLib> ChAudioLib;

    bool isAttacking = false;
    bool isAttackingEnd = true;  ///< The end of the last attack has been handled.
    bool isPain = false;
    bool isReload = false;
    bool isUse = false;
    bool isJumping = false;
    bool isFalling = false;

    int ClimbType = 0;
    Vec3 ClimbStopPos{0};  ///< Where a climb over the top ends; zero when no ground was found.
    bool isClimbEnding = false;
    float startClimbTime = 0;
    bool isNeadRotateUp = false;

    float startAttackTime = 0;
    float startJumpTime = 0;
    float startAttackTime0 = 0, startAttackTime2 = 0, startAttackTime4 = 0, startAttackTime6 = 0;
    float startPainTime = 0, startReloadTime = 0, startUseTime = 0, startChangeSlot = 0;

    float FloorDistanse = 0;
    float moveDrag = 0;
    float curColliderHeight = 0;  ///< When standing.
    Vec3 curColliderCenter{0};

    Handle<RigidBody> rbody;
    Handle<CapsuleCollider> curCollider;
    Handle<vok_zel_CharecterControllerAttribute> ChAtr;
    Handle<vok_zel_CharecterType> ChType;
    Handle<SceneObject> curDevInHand;
    Handle<QdItemDevA> curDevA;
    bool isNeadClimb = false;  ///< In touch control, the move stick climbs.
    Handle<QdPCSlots> Slots;
    Handle<Animator> animator;
    int PrevClimbType = 0;  ///< As last told to the animator.
    int CimbNumFrame = 0;

    // A controller's frame

    void UpdateStartKey();
    /// Stops what was not renewed, and idles a character that did nothing.
    void UpdateEndKey();
    void Idling();
    /// Stops the legs of a character that is still busy with something else, such as looking around.
    void stopWalking();
    /// Stops firing and moving, for a controller that will not be heard from again.
    void standStill();

    // Movement

    /// The direction counts quarter turns clockwise from straight ahead.
    void Move(float moveDirect, float MoveSpeed);
    void rotateLeft(bool isMove);
    void rotateRight(bool isMove);
    void stopRotateLeft();
    void stopRotateRight();
    /// Ends the turns in place that were not renewed in this frame.
    void stopUnrenewedTurns();
    void rotateByAxis(bool isMove, float rotateX);
    /// As `rotateByAxis`, for a distance moved instead of a rate: however small, and whatever the frame rate.
    void rotateByMouse(float steps);
    void SetVerticalAngle(float verticalAngle);
    void StandingToCrouch();
    void CrouchToStanding(bool isTemp);
    /// Only from the floor.
    void Jump();
    void Jump(Vec3 Velocity);
    void stopJump();
    void Falling();
    void stopFalling();
    /// About 0.1 when standing, and 20 over a void.
    float getFloorDist() const;
    /// The lift onto a low step in that direction, or 0.
    float getForwardStepY(float moveType) const;
    void UpControl();

    // Attacks and other actions

    /// The primary attack, with the device in hand.
    void Attack0();
    void Attack0(float AttackSpeed, float AttackTemp, bool isMove);
    void Attack2();
    void Attack2(float AttackSpeed, float AttackTemp, bool isMove);
    void Attack4();
    void Attack4(float AttackSpeed, float AttackTemp);
    void Attack6();
    void Attack6(float AttackSpeed, float AttackTemp);
    void Attack0Stop();
    void AttackStop();
    void AttackOnRunStop();
    void reload();
    void reloadStop();
    /// Uses the object under the aim, or else the one straight ahead.
    void use();
    QdItemUse* getUseTypeInForward() const;
    void useStop();
    void Pain();
    void PainStop();
    void Death();
    void Death(int numDeath);
    void newLife();

    // Stances and slots

    void setWeapon(vok_zel_WeaponsType WType);
    void setWeapon(QdItemUse::TypeWeapon qdWType);
    static vok_zel_WeaponsType cvtWeaponType(QdItemUse::TypeWeapon qdWType);
    /// Back to the slot that was selected before the walk stance.
    void ResetWeapon();
    void DropWeapon();
    void selectSlot(int slotNum);
    void selectNextSlot();

    // Climbing

    /// By a stick: its backward half climbs down.
    void Climb(float moveType, float climbSpeed);
    void ClimbUp(float climbSpeed);
    /// The speed is negative.
    void ClimbDown(float climbSpeed);
    void ClimbStop();
    bool facesClimbable() const;
    void setClimbType(int nClimbType);
    /// Puts the character on the landing point of a climb over the top, and arms it again.
    void finishClimbEnding();
    /// The climb type ahead, with the landing point, and the tilt, shift and turn (radians) that face the wall.
    int getClimbWallType(Vec3& FPosHit, float& alfa, Vec3& rotAxisV, Vec3& deltMove, float& beta, Vec3& rotAxisH) const;

    /// Seconds in which a climb over the top carries the body to the landing point.
    static constexpr float climbOverTime = 0.9f;

private:
    struct WallAhead;

    void onWake() override;
    void onStart() override;
    void onFrame() override;
    void onContact(const Contact&) override;

    bool isOnFloor() const { return FloorDistanse < minFloorDistanse; }
    bool isOnWall() const { return ClimbType != 0 || isClimbEnding; }
    /// In the builder's hand, or without a working body as in a preview, the character only stands.
    bool isOnDisplay() const;
    void standOnDisplay();
    void markBusy();
    void playSound(vok_zel_AudioIDs sound);
    void stopSound();

    void turn(float seconds);
    void turnInPlace(std::string_view turnParameter);
    void setPosture(bool isCrouched);
    void measureFloor();
    void updateBody();
    void updateAirborne();

    void takeSelectedDevice();
    void beginAttack(int kind, float speed, float& startTime);
    bool beginMeleeAttack(int kind, float speed, float interval, float& startTime);
    void strikeStanding();
    void playAttackSound(int kind);
    void updateAttack();

    ClimbProbes feelAhead() const;
    WallAhead probeWall();
    void attachToWall(const WallAhead& wall);
    void moveAlongWall(const WallAhead& wall, float climbSpeed);
    void updateClimbEnding();
    void standUpright();

    Handle<Footing> footing;
    float wallSpeed = 0;  ///< Asked for by this frame's climb step; without one the character hangs still.
    Vec3 climbOverStart{0};
};

}  // namespace taltrove
