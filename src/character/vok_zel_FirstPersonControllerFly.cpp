/*
 * Moves the flying builder once per physics step, along one of two paths. Climb input goes to
 * setYPosition, which shifts the transform directly and ends the step; otherwise the character
 * controller is steered and footsteps are counted. Rising is limited by the terrain's height,
 * sinking by a ray cast down from the body's centre.
 */
#include "character/vok_zel_FirstPersonControllerFly.h"

#include "core/QdGlbOptions.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Clock.h"
#include "engine/terrain/Terrain.h"
#include "engine/terrain/TerrainData.h"

namespace taltrove::vok::zel {
namespace {

constexpr float ceilingMargin = 20;  // below the terrain's full height
constexpr float hoverGap = 0.01f;

}  // namespace

void vok_zel_FirstPersonControllerFly::onWake() {
    BuilderBody::onWake();
    me1 = this;
}

void vok_zel_FirstPersonControllerFly::onPhysicsStep() {
    if (!m_CharacterController) return;
    const MoveInput input = GetInput();
    if (input.isClimb()) return setYPosition(input.climb);

    steer(input.move, m_MoveSpeed);
    // Set after steering: zero in the air keeps the height, while on the ground a steady push
    // holds the body down.
    m_MoveDir.y = m_CharacterController->isGrounded() ? -m_StickToGroundForce : 0;
    m_CharacterController->move(m_MoveDir * Clock::physicsStep);

    const bool isStepDue = advanceStepCycle(input.move, m_MoveSpeed * m_RunstepLenghten);
    if (isStepDue && !m_FootstepSounds.empty() && m_AudioSource && !m_AudioSource->isPlaying())
        playSound(Random::shared().pick(m_FootstepSounds));
}

void vok_zel_FirstPersonControllerFly::setYPosition(float addY) {
    const Terrain* terrain = Terrain::active();
    if (!terrain || !m_CharacterController) return;
    const Vec3 position = transform().position();
    const float step = Clock::physicsStep * addY * m_UpSpeed * QdGlbOptions::JosticSenserLeftInEditor;

    if (step >= 0) {
        // A step that would pass the limit is dropped, not shortened: with a limit of 80, a step
        // of 0.2 from 79.9 leaves the body at 79.9.
        if (position.y + step <= terrain->data->size().y - ceilingMargin) transform().move(axis::up * step);
        return;
    }
    // From the centre, so that a floor which the feet already touch is seen.
    const auto floor = Physics::castRay({position, axis::down}, Physics::unlimited, {.ignoring = &object()});
    if (!floor) return;
    const float halfHeight = std::max(m_CharacterController->height() / 2, m_CharacterController->radius());
    // With height 1.8 and the floor 1.0 below the centre, 0.09 is left to sink. Inside the gap the
    // result is negative and lifts the body back out of it.
    transform().move(axis::down * std::min(-step, floor->distance - halfHeight - hoverGap));
}

}  // namespace taltrove::vok::zel
