#pragma once

#include "character/CharacterController.h"

namespace taltrove {

/// Drives a humanoid by fixed keys, to try its clips.
class vok_zel_CharecterControllerDirect : public CharacterController {
private:
    void onFrame() override;

    void pollMovement();
    void pollStances();
    void pollAttacks();
    void pollSpeedAndClimb();
};

/// End kills the character, Home revives it, Insert hurts it.
class vok_zel_CharecterControllerTest : public Component {
public:
    Handle<vok_zel_CharecterDo> ChDo;

private:
    void onStart() override;
    void onFrame() override;
};

/// Runs the game's one-time start-up in a scene that has no controller of its own.
class vok_zel_MakePlayerUI : public Component {
public:
    static constexpr int order = stepOrder::sceneController;

private:
    void onStart() override;
};

}  // namespace taltrove
