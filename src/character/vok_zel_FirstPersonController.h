#pragma once

#include <optional>

#include "character/BuilderBody.h"
#include "character/vok_zel_CurveControlledBob.h"

namespace taltrove {
class vok_zel_Climber;
}

namespace taltrove::vok::zel {

/// The builder on foot: walks, jumps, crouches and climbs.
class vok_zel_FirstPersonController : public BuilderBody {
public:
    /// The dip of the camera after a landing.
    struct JumpBob {
        float depth = 0.1f;
        float duration = 0.3f;
        std::optional<float> startTime;

        float offset() const;
    };

    static constexpr float standingRadius = 0.4f;
    static constexpr float standingHeight = 1.8f;

    static inline Handle<vok_zel_FirstPersonController> me1;
    static inline bool isCrouch = false;

    bool m_IsWalking = true;
    float m_WalkSpeed = 5;
    float m_RunSpeed = 10;
    float m_JumpSpeed = 10;
    float m_GravityMultiplier = 2;
    bool m_UseHeadBob = true;
    vok_zel_CurveControlledBob m_HeadBob;
    JumpBob m_JumpBob;
    std::shared_ptr<AudioClip> m_JumpSound;
    std::shared_ptr<AudioClip> m_LandSound;

    /// Takes the present pose of body and camera as the one to go on from. Call it after moving the body.
    void initView();
    /// In the air, the jump waits for the landing.
    void jump() { m_Jump = true; }
    void Croush();
    void Standing();

private:
    void onWake() override;
    void onStart() override { initView(); }
    void onFrame() override;
    void onPhysicsStep() override;
    void onContact(const Contact& contact) override;

    float speed() const { return m_IsWalking ? m_WalkSpeed : m_RunSpeed; }
    float stride() const { return speed() * (m_IsWalking ? 1 : m_RunstepLenghten); }
    void fallOrJump();
    void noticeLanding();
    void playFootstep();
    void bobCamera();

    Handle<vok_zel_Climber> ChClimber;
    std::optional<Vec3> m_OriginalCameraPosition;
    Vec3 sway{0};  ///< How far the head bob has the camera from its rest.
    bool m_Jump = false;
    bool isHeldToGround = false;  ///< The last step pressed the body down instead of letting it fall.
    bool m_PreviouslyGrounded = true;
};

}  // namespace taltrove::vok::zel
