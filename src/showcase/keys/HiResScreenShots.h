#pragma once

#include <optional>
#include <string>
#include "showcase/Switching.h"

namespace taltrove {

class Camera;

/// On the button "Screenshot" it prepares the scene, writes one large picture to the current folder, and a little
/// later restores the scene. It also owns the speed of the game.
class HiResScreenShots : public Component {
public:
    enum class eImageFormat { jpg, png };
    enum class Outcome { None, Written, Failed };

    int resWidth = 2550, resHeight = 3300;
    float resMult = 1;
    Handle<Camera> targetCamera;  ///< By default, the main one.
    eImageFormat imageFormat = eImageFormat::png;
    int jpegQuality = 80;
    int waitFrames = 2;      ///< Up to the capture, the request's own included.
    int delayAfterShot = 2;  ///< Real seconds from the capture to the restore.
    float rateOfTime = 1, timeCrossFade = 1;
    bool pauseTime = true;
    ComponentList enableBehaviours, disableBehaviours;
    ObjectList enableObjects, disableObjects;

    /// Ignored until the scene has been restored from the last one.
    void TakeHiResShot();
    void ToggleBack();
    static std::string ScreenShotName(int /*width*/, int /*height*/) { return "nopeOnlyInEditor"; }

    /// Of the last capture, until the scene is restored.
    Outcome outcome() const { return lastOutcome; }

private:
    void onFrame() override;
    void onLateFrame() override;
    void onDisable() override;

    bool isBusy() const { return takeHiResShot || togglingBack; }
    bool writePicture();

    ComponentList toggleBack;
    ObjectList toggleBackObjects;
    bool takeHiResShot = false;
    bool togglingBack = false;
    int framesWaited = 0;
    std::optional<double> toggleBackStartTime;
    Outcome lastOutcome = Outcome::None;
};

}  // namespace taltrove
