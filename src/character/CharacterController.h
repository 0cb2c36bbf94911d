#pragma once

#include "engine/input/Key.h"
#include "engine/scene/Component.h"

namespace taltrove {

class vok_zel_CharecterControllerAttribute;
class vok_zel_CharecterDo;
class vok_zel_CharecterType;

/// What the controllers of a humanoid share. Each arms the character as it starts.
class CharacterController : public Component {
public:
    Handle<vok_zel_CharecterDo> ChDo;
    Handle<vok_zel_CharecterType> ChType;
    Handle<vok_zel_CharecterControllerAttribute> ChAtr;

    /// Steps the vertical look, and lets the aim follow.
    void lookUp(float steps);
    /// Reloads; in the walk stance, resets the speed and the look instead.
    void reloadOrResetView();

protected:
    /// F, T and C choose the view.
    void pollViewKeys();
    void pollLookKeys(Key up, Key down, Key left, Key right);
    void resetView();

private:
    void onWake() override;
    void onStart() override;
};

}  // namespace taltrove
