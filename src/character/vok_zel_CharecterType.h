#pragma once

#include "character/CharacterKinds.h"
#include "engine/scene/Component.h"

namespace taltrove {

class Camera;
class QdCurPlaeyr;
class QdPCSlots;
class vok_zel_CharecterControllerAttribute;
class vok_zel_CharecterControllerMobile;
class vok_zel_CharecterControllerVirtual;

/// Who controls a humanoid and, for the player's own, how the main camera shows it.
/// In each view the camera hangs under a pivot and aims at a look point that the two look angles shift.
class vok_zel_CharecterType : public Component {
public:
    vok_zel_CharType CharecterType = vok_zel_CharType::cinema;
    vok_zel_BotType BotType = vok_zel_BotType::AI_NoCombat;
    vok_zel_BotType prevBotType = vok_zel_BotType::AI_NoCombat;

    Vec3 cinemaTypeCameraPosition{0, 0, 7.5f};
    Vec3 cinemaTypeCameraRotate{16, 180, 0};
    Handle<Transform> cinemaTypeCameraPivot;
    float cinemaTypeMaxLookPosX = 6, cinemaTypeMaxLookPosY = 6, cinemaTypeLookPosZ = 15;

    Vec3 thirdTypeCameraPosition{0, 0, -7.5f};
    Vec3 thirdTypeCameraRotate{13, 0, 0};
    Handle<Transform> thirdTypeCameraPivot;
    float thirdTypeMaxLookPosX = 6, thirdTypeMaxLookPosY = 6, thirdTypeLookPosZ = 15;

    Vec3 firstTypeCameraPosition{0, 0.15f, 0};
    Vec3 firstTypeCameraRotate{-90, 0, 90};
    Handle<Transform> firstTypeCameraPivot;
    float firstTypeMaxLookPosX = 1.5f, firstTypeMaxLookPosY = 5, firstTypeLookPosZ = 2;

    float CameraStepMove = 0.5f;  ///< The share of the way back by which a camera that was pulled in returns a frame.
    float CameraMinDist = 2;
    float CameraMaxDist = 15;
    Handle<Transform> LookPoint;
    bool isStadiShort = false;  ///< In the first view the camera is aimed anew in every frame.
    Handle<Transform> LeftHandWeponPoint;
    Handle<Transform> RightHandWeponPoint;
    float verticalAngle = 0;  ///< -1..1
    float gorizontAngle = 0;  ///< -1..1

    Handle<Camera> MainCam;
    Vec3 startPostThirdTypeCameraPivot{0};
    Vec3 startPostCinemaTypeCameraPivot{0};
    Handle<Transform> currentCameraPivot;
    /// Where the camera of an outside view hangs under its pivot while nothing stands in the way.
    Vec3 cameraRest{0};
    Handle<vok_zel_CharecterControllerAttribute> ChAtr;
    Handle<vok_zel_CharecterControllerVirtual> ChcVirt;
    Handle<vok_zel_CharecterControllerMobile> ChMobile;
    Handle<QdPCSlots> ChSlots;
    float startSwapZoom = 0;
    float lastTimeNextType = 0;

    bool isPlayer() const { return BotType == vok_zel_BotType::curPlayer; }
    /// The player looks out of this character's eyes.
    bool isInFirstView() const { return isPlayer() && CharecterType == vok_zel_CharType::first; }

    // Views

    void setType(vok_zel_CharType newCharecterType);
    /// First, cinema, third, first.
    void SetNextType();
    static vok_zel_CharType typeAfter(vok_zel_CharType type);
    void SetCameraAngle(float AngleX, float AngleY);
    void SetCameraAngle();
    void setVerticalCameraStep(float mult);
    /// The argument of `setVerticalCameraStep` that turns the view as far as `mult` does when looking level.
    float evenVerticalStep(float mult) const;
    void setGorizontCameraStep(float mult);
    void ResetCameraAngle();
    /// Lowers the pivots of the outside views to this share of their standing height.
    void Crouch(float part);

    // The camera's distance in the outside views

    /// Closer for a positive value.
    void cameraZoom(float mult);
    /// Keeps the camera of an outside view on the character's side of whatever stands between them.
    void cameraCorrect();
    /// The desired position or, when something stands between it and `player`, the nearest point on the player's side
    /// of it, `clearance` metres away: room for the camera's near plane.
    static Vec3 setCameraPos(Vec3 player, Vec3 desiredCamPos, float clearance);

    // The sight, in the first view

    void setZoom(bool isZoomP);
    void swapZoom();

    // Hand-over of control

    void setBotType(vok_zel_BotType newBotType);
    void restoreBotType();
    /// Makes this character the current player.
    void setBotMe();

private:
    struct View {
        Transform* pivot;
        Transform* lookParent;
        Vec3 cameraPosition;
        Vec3 cameraEuler;
        Vec3 lookReach;
    };

    void onWake() override;
    void onLateFrame() override;

    View currentView() const;
    /// In the world; the camera's own position when it hangs elsewhere.
    Vec3 restingCameraPosition(const Transform& camera) const;
    /// None unless this is the player's character.
    Transform* playerCamera();
    SceneObject* selectedObject() const;
    void markBusy();
    void takeControl(QdCurPlaeyr& player);

    float cameraReach = -1;  ///< How far behind its pivot the camera was shown; below 0 when that is to be found.
};

}  // namespace taltrove
