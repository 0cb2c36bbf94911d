/*
 * Copies animated fields into the scene in each frame and hands control back when disabled.
 * onEnable takes over the time, runs onFrame at once so that the first values need not wait for
 * the next frame, and hides the listed objects. Until onDisable, the manager's animationControl
 * flag keeps it from advancing the time itself. AnimationPlayer works apart from this and switches
 * its lists as it is enabled or disabled.
 */
#include "showcase/director/AnimationHub.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "showcase/Diagnostics.h"
#include "showcase/agents/AgentProperties.h"
#include "showcase/agents/Guardian.h"
#include "showcase/daytime/ColorGradingProperties.h"
#include "showcase/daytime/TimeOfDayManager.h"
#include "showcase/director/CameraStealer.h"

namespace taltrove {

namespace {

constexpr float logoGain = 15;
constexpr float previewShare = 0.9f;

/// Only a change is passed on, since it sends the group's agents back to sleep.
void show(const Handle<SceneObject>& group, bool isVisible) {
    GuardianStatic* guardians = group ? group->get<GuardianStatic>() : nullptr;
    if (guardians && guardians->Visible() != isVisible) guardians->Visible(isVisible);
}

// Runs an agent only if its flag changes, so calling this in each frame does not rerun agents that
// are already set.
void forceAgentsAwake(bool isForced) {
    for (AgentProperties* agent : Scenes::findComponents<AgentProperties>())
        if (std::exchange(agent->forceAwake, isForced) != isForced) agent->Run();
}

}  // namespace

void AnimationHub::onWake() {
    previewMode = false;
    if (!timeOfDayManager) timeOfDayManager = Scenes::findComponent<TimeOfDayManager>();
    if (!colorGradingProperties) colorGradingProperties = Scenes::findComponent<ColorGradingProperties>();
}

void AnimationHub::onEnable() {
    logIf(debug, "AnimationHub enabled");
    if (!timeOfDayManager || !colorGradingProperties) return;
    timeOfDayManager->animationControl = true;
    onFrame();
    switchAll(hideObjects, false);
}

void AnimationHub::onFrame() {
    // Does nothing while the camera already hangs from this stealer.
    if (cameraStealerThis) cameraStealerThis->Steal();
    CrossFade = std::max(CrossFade, -1.f);
    if (logo) fadeLogo();
    if (!timeOfDayManager || !colorGradingProperties) return;

    // The fade goes first, so that a cut and its fade show in the same frame.
    colorGradingProperties->crossFade = previewMode ? CrossFade * previewShare : CrossFade;
    // TimeOfDay is a share of the day, so 0.5 becomes 0.4. SetTime reaches the colour grading even
    // when the time stands still, as the instant group has no steps, and so carries the fade.
    timeOfDayManager->SetTime(TimeOfDay * TimeOfDayManager::dayLength);
    if (enableGuardians && enableGuardiansFixed)
        Log::warning("you should not have both enabled: enableGuardiansFixed and enableGuardians");
    showGuardians(enableGuardians, enableGuardiansFixed);
    if (enableGuardians) forceAgentsAwake(guardianInstantOn);
}

void AnimationHub::onDisable() {
    logIf(debug, "AnimationHub disabled");
    if (!timeOfDayManager) return;
    timeOfDayManager->animationControl = false;
    if (logo) putLogoAway();
    showGuardians(true, false);
    switchAll(hideObjects, true);
    forceAgentsAwake(false);
    CrossFade = 0;
    TimeOfDay = timeOfDayManager->defaultTime;
    if (colorGradingProperties) colorGradingProperties->crossFade = 0;
    // Comes after the fade is cleared, because SetTime is what runs the colour grading.
    timeOfDayManager->SetTime(timeOfDayManager->defaultTime);
    if (cameraStealerController) cameraStealerController->Steal();
}

void AnimationHub::fadeLogo() {
    logo->properties.set("_EmissionColor", logoColor * (logoFade * logoGain));
    logo->setEnabled(logoFade > 0);
    switchAll(logoHide, !logo->isEnabled());
}

// Components with Aliasing in their name are left as they are; the rest of logoHide is switched
// on.
void AnimationHub::putLogoAway() {
    logo->setEnabled(false);
    for (const Handle<Component>& hidden : logoHide)
        if (hidden && hidden->name().find("Aliasing") == std::string::npos) hidden->setEnabled(true);
}

// Shows one group at most. Walking wins: with both flags on, the two fixed groups are hidden.
void AnimationHub::showGuardians(bool areWalking, bool areLit) {
    show(guardians, areWalking);
    show(guardiansFixedOn, !areWalking && areLit);
    show(guardiansFixedOff, !areWalking && !areLit);
}

void AnimationPlayer::onEnable() {
    std::exchange(startDisabled, false) ? object().setActive(false) : setPlaying(true);
}

// For an object in both object lists the later call decides: on while playing, off afterwards.
void AnimationPlayer::setPlaying(bool isPlaying) {
    switchAll(disableList, !isPlaying);
    switchAll(enableList, isPlaying);
    switchAll(disableList2, !isPlaying);
    switchAll(enableList2, isPlaying);
}

}  // namespace taltrove
