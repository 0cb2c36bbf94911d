/*
 * Hangs the main camera under one of three pivots of the player's character and aims it at a look
 * point. `setType` picks the view, re-parents the camera and records its resting place in
 * `cameraRest`, which `cameraZoom` later moves along the line to the pivot. Late in the frame
 * `cameraCorrect` starts from that resting place and shows the camera nearer wherever something
 * blocks the way, so the obstructed position is never mistaken for the wanted one. `cameraReach`
 * carries the shown distance from frame to frame, and -1 makes the next correction start afresh.
 * For a character that is not the player's, the camera methods do nothing.
 */
#include "character/vok_zel_CharecterType.h"

#include "character/ControlFeel.h"
#include "character/QdMobileControl.h"
#include "character/vok_zel_CharecterControllerAttribute.h"
#include "character/vok_zel_CharecterControllerMobile.h"
#include "character/vok_zel_CharecterControllerVirtual.h"
#include "core/QdGlbOptions.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdItemDevGun.h"
#include "play/QdMenuManager.h"
#include "play/QdPCSlots.h"

namespace taltrove {
namespace {

// Shared by the view switch and the zoom switch, but each hands `acceptAfter` its own time field,
// so that one does not hold up the other.
constexpr float switchInterval = 0.3f;

Vec3 withHeight(Vec3 point, float share) {
    return {point.x, point.y * share, point.z};
}

}  // namespace

void vok_zel_CharecterType::onWake() {
    ChAtr = get<vok_zel_CharecterControllerAttribute>();
    ChcVirt = get<vok_zel_CharecterControllerVirtual>();
    ChMobile = get<vok_zel_CharecterControllerMobile>();
    ChSlots = get<QdPCSlots>();
    if (thirdTypeCameraPivot) startPostThirdTypeCameraPivot = thirdTypeCameraPivot->localPosition();
    if (cinemaTypeCameraPivot) startPostCinemaTypeCameraPivot = cinemaTypeCameraPivot->localPosition();
}

void vok_zel_CharecterType::onLateFrame() {
    cameraCorrect();
}

vok_zel_CharecterType::View vok_zel_CharecterType::currentView() const {
    switch (CharecterType) {
        case vok_zel_CharType::first:
            // Only in this view do the camera and the look point hang under different pivots.
            return {firstTypeCameraPivot.get(),
                    thirdTypeCameraPivot.get(),
                    firstTypeCameraPosition,
                    firstTypeCameraRotate,
                    {firstTypeMaxLookPosX, firstTypeMaxLookPosY, firstTypeLookPosZ}};
        case vok_zel_CharType::third:
            return {thirdTypeCameraPivot.get(),
                    thirdTypeCameraPivot.get(),
                    thirdTypeCameraPosition,
                    thirdTypeCameraRotate,
                    {thirdTypeMaxLookPosX, thirdTypeMaxLookPosY, thirdTypeLookPosZ}};
        default:
            // The camera stands in front and looks back at the character, so the sideways and
            // forward reaches are negated: the look point must lie behind the character, and a
            // positive horizontal angle must still mean the same side of the picture.
            return {cinemaTypeCameraPivot.get(),
                    cinemaTypeCameraPivot.get(),
                    cinemaTypeCameraPosition,
                    cinemaTypeCameraRotate,
                    {-cinemaTypeMaxLookPosX, cinemaTypeMaxLookPosY, -cinemaTypeLookPosZ}};
    }
}

Transform* vok_zel_CharecterType::playerCamera() {
    if (!isPlayer()) return nullptr;
    if (!MainCam) MainCam = QdMenuManager::MainFPCCam ? QdMenuManager::MainFPCCam.get() : Camera::main();
    return MainCam ? &MainCam->transform() : nullptr;
}

SceneObject* vok_zel_CharecterType::selectedObject() const {
    return ChSlots ? ChSlots->getSelectObject() : nullptr;
}

void vok_zel_CharecterType::markBusy() {
    if (ChAtr) ChAtr->isNoIdle = true;
}

void vok_zel_CharecterType::setType(vok_zel_CharType newCharecterType) {
    if (!isPlayer()) return;
    markBusy();
    setZoom(false);  // acts in the first view only: here on leaving it, below on entering it
    CharecterType = newCharecterType;
    setZoom(false);

    Transform* camera = playerCamera();
    const View view = currentView();
    if (!camera || !view.pivot) return;
    // `CharecterType` has changed by now even when there is no camera or pivot to show it with.
    currentCameraPivot = view.pivot;
    // The parent comes first, because the scale and pose that follow are meant in the pivot's
    // frame.
    camera->setParent(view.pivot);
    camera->setLocalScale(Vec3{1});
    camera->setLocalPose(view.cameraPosition, fromEuler(view.cameraEuler));
    cameraRest = view.cameraPosition;
    // The old view's distance means nothing here: the next correction takes the free distance at
    // once instead of easing towards it.
    cameraReach = -1;
    if (LookPoint && view.lookParent) LookPoint->setParent(view.lookParent);
    SetCameraAngle();
    QdMobileControl::setChgType();
}

vok_zel_CharType vok_zel_CharecterType::typeAfter(vok_zel_CharType type) {
    using enum vok_zel_CharType;
    return type == first ? cinema : type == cinema ? third : first;
}

void vok_zel_CharecterType::SetNextType() {
    if (acceptAfter(switchInterval, lastTimeNextType)) setType(typeAfter(CharecterType));
}

void vok_zel_CharecterType::SetCameraAngle(float AngleX, float AngleY) {
    Transform* camera = playerCamera();
    const View view = currentView();
    if (!camera || !view.pivot || !LookPoint) return;
    // The angles scale the sideways and upward reach, while the forward reach stays whole. With
    // the third view's defaults, angles of 0.5 and -1 put the point (3, -6, 15) away from the
    // pivot's local position.
    LookPoint->setLocalPosition(view.pivot->localPosition() + view.lookReach * Vec3{AngleX, AngleY, 1});
    camera->lookAt(LookPoint->position());
}

void vok_zel_CharecterType::SetCameraAngle() {
    SetCameraAngle(gorizontAngle, verticalAngle);
}

void vok_zel_CharecterType::setVerticalCameraStep(float mult) {
    verticalAngle = std::clamp(verticalAngle + QdGlbOptions::verticalAngleStepInGame * mult, -1.f, 1.f);
    SetCameraAngle();
}

// The look angle is proportional to the tangent of the pitch, so equal steps turn the view less
// the farther it is from level. This adds the turn of a level step to the present pitch and
// converts the result back into steps. With a slope of 5 / 2 = 2.5 and `step * mult` = 0.1, the
// turn is 0.25 radians: at angle 0.4 the pitch goes from 0.785 to 1.035, which is angle 0.674, so
// the result is about 2.7 times `mult`.
float vok_zel_CharecterType::evenVerticalStep(float mult) const {
    constexpr float steepest = 1.55f;  // radians; beyond a right angle the tangent would turn back
    const float step = QdGlbOptions::verticalAngleStepInGame;
    const float slope = firstTypeMaxLookPosY / firstTypeLookPosZ;
    // Written as a negation so that NaN ends up here too; a zero step or slope would otherwise be
    // divided by below.
    if (!(step * slope > 0)) return mult;
    const float pitch = std::clamp(std::atan(slope * verticalAngle) + slope * step * mult, -steepest, steepest);
    return (std::tan(pitch) / slope - verticalAngle) / step;
}

void vok_zel_CharecterType::setGorizontCameraStep(float mult) {
    markBusy();
    gorizontAngle = std::clamp(gorizontAngle + ChAtr->gorizontAngleStep * mult, -1.f, 1.f);
    SetCameraAngle();
}

void vok_zel_CharecterType::ResetCameraAngle() {
    markBusy();
    gorizontAngle = verticalAngle = 0;
    SetCameraAngle();
}

// Scales the heights noted on waking, not the present ones, so repeated calls do not add up and a
// share of 1 stands the pivots up again. A pivot that woke at height 2 goes to 1.3 for 0.65,
// however often that is asked.
void vok_zel_CharecterType::Crouch(float part) {
    if (thirdTypeCameraPivot) thirdTypeCameraPivot->setLocalPosition(withHeight(startPostThirdTypeCameraPivot, part));
    if (cinemaTypeCameraPivot)
        cinemaTypeCameraPivot->setLocalPosition(withHeight(startPostCinemaTypeCameraPivot, part));
}

void vok_zel_CharecterType::cameraZoom(float mult) {
    Transform* camera = playerCamera();
    if (!camera || !thirdTypeCameraPivot || CharecterType == vok_zel_CharType::first) return;
    const Vec3 pivot = thirdTypeCameraPivot->position();
    // Measured from the resting place, since the camera itself may be pulled in by an obstacle at
    // the moment.
    const Vec3 offset = restingCameraPosition(*camera) - pivot;
    const float share = QdGlbOptions::CameraStepMove * mult;
    const Vec3 candidate = offset * (1 - share);
    // Such a step would reach or pass the pivot, so the camera stops at the minimum distance
    // instead.
    if (share >= 1) {
        // A step that would cross a limit is refused whole, not shortened. From 7.5 a share of 0.2
        // leads to 6, but from 2.4 it would lead to 1.92, below the minimum of 2, and nothing
        // changes.
        camera->setPosition(pivot + limitLength(offset, CameraMinDist));
    } else if (mult > 0 ? length(candidate) > CameraMinDist : length(candidate) < CameraMaxDist) {
        camera->setPosition(pivot + candidate);
    } else {
        return;
    }
    cameraRest = camera->localPosition();
    cameraReach = -1;
}

// `cameraRest` is local to the current pivot, so it only counts while the camera hangs there.
Vec3 vok_zel_CharecterType::restingCameraPosition(const Transform& camera) const {
    const Transform* pivot = currentView().pivot;
    return pivot && camera.parent() == pivot ? pivot->pointToWorld(cameraRest) : camera.position();
}

void vok_zel_CharecterType::cameraCorrect() {
    Transform* camera = playerCamera();
    const Transform* pivot = currentView().pivot;
    if (!camera || !pivot) return;
    if (CharecterType != vok_zel_CharType::first) {
        // Pulled in at once, so that nothing ever hides the character, and eased out again once the way is clear.
        const Vec3 centre = pivot->position(), wanted = restingCameraPosition(*camera);
        // The sphere cast needs room for the near plane's corners, or they would cut into the
        // obstacle although the camera's centre is clear of it.
        const float clearance = MainCam ? MainCam->nearPlaneReach(MainCam->aspect()) : 0;
        const float free = distance(centre, setCameraPos(centre, wanted, clearance));
        const bool isEasing = cameraReach >= 0 && cameraReach < free;
        // With a share of 0.5, a camera pulled in to 2 with 6 free shows at 4, then 5, then 5.5. A
        // nearer obstacle takes effect without easing.
        cameraReach = isEasing ? cameraReach + (free - cameraReach) * std::clamp(CameraStepMove, 0.0f, 1.0f) : free;
        const float reach = distance(centre, wanted);
        return camera->setPosition(reach > 0 ? blend(centre, wanted, cameraReach / reach) : wanted);
    }

    // Only a zoomed gun steers the aim by itself; anything else in hand falls through to the look
    // point.
    const SceneObject* held = QdMenuManager::isZoom ? selectedObject() : nullptr;
    if (const auto* gun = held ? held->get<QdItemDevGun>() : nullptr)
        camera->lookAt(gun->findAimPoint());  // as of this frame: the last GUI pass's point would lag behind a turn
    else if (isStadiShort && LookPoint)
        camera->lookAt(LookPoint->position());
}

Vec3 vok_zel_CharecterType::setCameraPos(Vec3 player, Vec3 desiredCamPos, float clearance) {
    // The cast starts within the player's own body, which would otherwise be the first thing hit.
    const QueryFilter others{.ignoring = QdGlbOptions::CurPlayer ? &QdGlbOptions::CurPlayer->object() : nullptr};
    const float reach = distance(player, desiredCamPos);
    // Coinciding points give no direction, and the division below would yield NaN.
    if (!(reach > 0)) return desiredCamPos;
    const Ray way{player, (desiredCamPos - player) / reach};
    const std::optional<RayHit> hit = Physics::castSphere(way, clearance, reach, others);
    return hit ? way.at(std::max(hit->distance, 0.0f)) : desiredCamPos;
}

void vok_zel_CharecterType::setZoom(bool isZoomP) {
    if (!isInFirstView()) return;
    QdMenuManager::isZoom = isZoomP;
    // The editor's game takes its own zoom and leaves the device in hand out of it.
    if (QdGlbOptions::isEditorGame()) {
        QdGlbOptions::curZoom = QdGlbOptions::EditZoom;
        QdGlbOptions::curUseZoom = 1;
        return;
    }
    const QdItemDevA* device = ChSlots ? ChSlots->getSelectDevice() : nullptr;
    // Without a selected device both factors are 1.
    QdGlbOptions::curZoom = device ? device->Zoom : 1;
    QdGlbOptions::curUseZoom = device ? device->UseZoom : 1;
    QdMenuManager::setMainCameraZoom();
    if (QdMobileControl::me1) QdMobileControl::me1->SetButtonMblZoom();
}

void vok_zel_CharecterType::swapZoom() {
    // The view is tested first, so a press in another view never reaches the interval check.
    if (isInFirstView() && acceptAfter(switchInterval, startSwapZoom)) setZoom(!QdMenuManager::isZoom);
}

}  // namespace taltrove
