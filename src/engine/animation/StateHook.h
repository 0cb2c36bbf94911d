#pragma once

namespace taltrove {

class Animator;

/// Game logic attached to an animator state. Each visit of the state gets a hook of its own.
class StateHook {
public:
    virtual ~StateHook() = default;

    /// As the fade into the state begins.
    virtual void onEnter(Animator&) {}
    /// In each frame of the state, after the objects were posed.
    virtual void onUpdate(Animator&) {}
    /// As the fade to the next state begins.
    virtual void onExit(Animator&) {}
};

}  // namespace taltrove
