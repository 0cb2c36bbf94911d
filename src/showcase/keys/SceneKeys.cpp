/*
 * Polls buttons and keys each frame and flips what is tied to them, be it components, objects, the
 * reflections or a toggle. `ToggleShadows` polls nothing and acts when it is enabled or disabled.
 * The `Run` methods apply the present state rather than flip it, so they can be called repeatedly.
 */
#include "showcase/keys/SceneKeys.h"

#include "engine/input/Input.h"
#include "engine/ui/Toggle.h"
#include "showcase/Diagnostics.h"
#include "showcase/DigitKey.h"
#include "showcase/lights/AlterRange.h"

namespace taltrove {

void ToggleKey::onFrame() {
    for (const keyListStruct& entry : keyList) {
        if (!Input::wasPressed(entry.keyName)) continue;
        Log::info("key: {}", entry.keyName);
        flipAll(entry.behaviour);
        flipAll(entry.sceneObjects);
    }
}

void ToggleReflections::Run() {
    if (ssrr) ssrr->setEnabled(useSsrr);
    if (planarReflection) planarReflection->setActive(usePlanar);
}

void ToggleReflections::onFrame() {
    for (const auto& [button, flag] : {std::pair("PlanarReflections", &useSsrr), std::pair("ToggleSSRR", &usePlanar)}) {
        if (!Input::wasPressed(button)) continue;
        *flag = !*flag;
        Run();
    }
}

void ToggleShadows::Run() {
    logIf(debug, "toggleShadows: {}", logText(isEnabled()));
    // Enabled, it forces `none` on the group; disabled, it has the group apply its own `shadows`
    // setting.
    for (const Handle<AlterRange>& group : alterRanges)
        if (group) isEnabled() ? group->Run(AlterRange::Eshadow::none) : group->Run();
}

void ToggleWithKey::onWake() {
    toggle = get<Toggle>();
}

void ToggleWithKey::onFrame() {
    // Empty if `theKey` stands for no digit key, and then nothing is flipped.
    const std::optional<Key> key = digitKey(theKey);
    if (!toggle || !key || !Input::wasPressed(*key) || (requireModifier && !Input::isHeld(modifier))) return;
    logIf(debug, "Key pressed: {}", theKey);
    toggle->setOn(!toggle->isOn());
}

void DisableMouse::onFrame() {
    // Each is flipped by itself, so if one is on and the other off, P swaps them.
    if (Input::wasPressed(Key::P)) flipAll(ComponentList{mouse, fps});
}

}  // namespace taltrove
