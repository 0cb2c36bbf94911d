#pragma once

#include <memory>
#include <vector>

#include "character/vok_zel_MouseLook.h"

namespace taltrove {
class AudioClip;
class AudioSource;
class CapsuleMover;
}  // namespace taltrove

namespace taltrove::vok::zel {

/// What the builder's walker and flyer share: the look, the reading of the move input, the pace of the steps, and the
/// keys of the placement editor. Both sit on one object, and at most one of them is enabled.
class BuilderBody : public Component {
public:
    vok_zel_MouseLook m_MouseLook;
    Handle<Transform> m_Camera;  ///< By default, the first camera below the body.
    float m_StickToGroundForce = 10;
    float m_RunstepLenghten = 0.7f;
    float m_StepInterval = 5;
    std::vector<std::shared_ptr<AudioClip>> m_FootstepSounds;

    /// Applies the look's sensitivity, or freezes the look while the mouse is used for something else.
    void setMouseRBLock();

protected:
    struct MoveInput {
        Vec2 move{0};  ///< x right, y forward; at most 1 long.
        float climb = 0;

        bool isClimb() const;
    };

    void onWake() override;
    void onEnable() override;
    void onFrame() override;

    static MoveInput GetInput();
    /// Makes the look go on from where body and camera point now.
    void resumeLook();
    /// Sets the level part of `m_MoveDir`, along the ground if there is some.
    void steer(Vec2 move, float speed);
    /// Advances the step cycle by the last move; true when a step is due.
    bool advanceStepCycle(Vec2 move, float stride);
    void playSound(const std::shared_ptr<AudioClip>& sound);

    Handle<CapsuleMover> m_CharacterController;
    Handle<AudioSource> m_AudioSource;
    Vec3 m_MoveDir{0};  ///< The velocity of the last physics step.
    float m_StepCycle = 0;
    float m_NextStep = 0;

private:
    void RotateView();
};

}  // namespace taltrove::vok::zel
