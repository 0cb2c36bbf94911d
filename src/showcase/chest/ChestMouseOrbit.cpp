/*
 * Keeps a camera on a sphere around the target and plays the lid's clip on a click. Each late
 * frame updates the angles, then the distance, and only then the pose, so that a click casts its
 * ray from the new view.
 */
#include "showcase/chest/ChestMouseOrbit.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"

namespace taltrove {
namespace {

constexpr float idleFactor = 0.08f, dragFactor = 0.02f;
constexpr float backsOffWithin = 14;

}  // namespace

float ChestMouseOrbit::ClampAngle(float angle, float min, float max) {
    // Takes off a single turn: -370 becomes -10 before the limits apply.
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::min(std::max(angle, min), max);
}

void ChestMouseOrbit::onStart() {
    x = transform().euler().y;
    // Pitch has to be signed here, because `yMinLimit` is negative.
    y = angleDifference(0, transform().euler().x);
    if (RigidBody* body = get<RigidBody>()) body->setFreezeRotation(true);
}

void ChestMouseOrbit::onLateFrame() {
    if (!target) return;
    if (Input::wasPressed(Key::MouseLeft)) {
        firstClick = true;
        mp = Input::mousePosition();
    }
    turn();
    zoom();
    const Quat rotation = fromEuler(y, x, 0);
    transform().setPose(target->transform().position() + rotation * axis::back * distance, rotation);
    if (Input::wasReleased(Key::MouseLeft) && Input::mousePosition() == mp) click();
}

void ChestMouseOrbit::turn() {
    const bool MouseD = Input::isHeld(Key::MouseLeft);
    // With an inertia of 5, the frame of the release uses 4, and the glide fades through 3, 2 and
    // 1 to nothing.
    if (inertiaVar > 0) inertiaVar -= 1;
    if (MouseD) inertiaVar = inertia;
    if (MouseD || Input::wasReleased(Key::MouseLeft)) {
        AxisX = Input::axis("Mouse X");
        AxisY = Input::axis("Mouse Y");
    }

    x += xSpeed * distance * (firstClick ? inertiaVar * AxisX * dragFactor : idleFactor);
    y = ClampAngle(y - inertiaVar * AxisY * ySpeed * dragFactor, yMinLimit, yMaxLimit);
}

void ChestMouseOrbit::zoom() {
    distance = std::clamp(distance - Input::axis("Mouse ScrollWheel") * ScrollMouseSpeed, distanceMin, distanceMax);
    // Backing off ends once the distance has passed `camVisible`: from 5 to 14 takes about 90
    // frames at 0.1 each.
    camZ = camZ && distance <= camVisible;
    if (camZ) distance += scrollSpeed;
}

void ChestMouseOrbit::click() {
    ClipPlayer* player = target->get<ClipPlayer>();
    ClipPlayer::Playback* lid = player ? player->find(clipName) : nullptr;
    const Camera* camera = get<Camera>();
    if (!lid || !camera || player->isPlaying()) return;

    camZ |= distance < backsOffWithin;
    if (!Physics::castRay(camera->screenPointToRay(mp))) return;
    // Closing plays the clip backwards, so it must start from the end.
    if (open) lid->time = lid->length();
    lid->speed = open ? -1 : 1;
    open = !open;
    player->play(clipName);
}

}  // namespace taltrove
