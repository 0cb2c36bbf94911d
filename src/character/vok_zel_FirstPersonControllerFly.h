#pragma once

#include "character/BuilderBody.h"

namespace taltrove::vok::zel {

/// The builder in flight: keeps its height until it is told to rise or sink.
class vok_zel_FirstPersonControllerFly : public BuilderBody {
public:
    static inline Handle<vok_zel_FirstPersonControllerFly> me1;

    float m_MoveSpeed = 10;
    float m_UpSpeed = 10;

    /// One physics step up, to just below the top of the world, or down, to just above what lies below.
    void setYPosition(float addY);

private:
    void onWake() override;
    void onStart() override { resumeLook(); }
    void onPhysicsStep() override;
};

}  // namespace taltrove::vok::zel
