#pragma once

#include "engine/math/Color.h"
#include "showcase/Switching.h"

namespace taltrove {

class CameraStealer;
class ColorGradingProperties;
class Renderer;
class TimeOfDayManager;

/// The director. While it is enabled it has the camera, and passes the values that an animation writes into it on to
/// the scene. Disabled, it hands everything back.
class AnimationHub : public Component {
public:
    Handle<TimeOfDayManager> timeOfDayManager;              ///< By default, the scene's.
    Handle<ColorGradingProperties> colorGradingProperties;  ///< By default, the scene's.
    /// Each carries a `GuardianStatic`.
    Handle<SceneObject> guardians, guardiansFixedOn, guardiansFixedOff;
    ObjectList hideObjects;
    Handle<CameraStealer> cameraStealerThis, cameraStealerController;
    bool debug = false;
    Handle<Renderer> logo;
    Color logoColor;
    ComponentList logoHide;  ///< Off while the logo shows.

    // What is animated.
    bool guardianInstantOn = false;  ///< Keeps the agents awake, whatever the time.
    float logoFade = 0;
    float CrossFade = 0;  ///< Towards white at -1 and black at 1.
    float TimeOfDay = 0;  ///< 1 is a whole day.
    bool enableGuardians = true;
    bool enableGuardiansFixed = false;  ///< Which fixed group shows while `enableGuardians` is off.
    bool previewMode = false;           ///< No fade hides the picture altogether.

private:
    void onWake() override;
    void onEnable() override;
    void onFrame() override;
    void onDisable() override;

    void fadeLogo();
    void putLogoAway();
    void showGuardians(bool areWalking, bool areLit);
};

/// Switches lists of objects and components while its own object is active. A later list wins over an earlier one.
class AnimationPlayer : public Component {
public:
    bool startDisabled = true;  ///< Deactivates its object the first time.
    ObjectList disableList, enableList;
    ComponentList disableList2, enableList2;

private:
    void onEnable() override;
    void onDisable() override { setPlaying(false); }

    void setPlaying(bool isPlaying);
};

}  // namespace taltrove
