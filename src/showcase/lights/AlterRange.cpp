/*
 * Walks the lights on and below the object and sets range and shadows of those that `chooses`
 * picks. `Run` without an argument applies the component's own `shadows`; the other overload takes
 * a setting for that one pass and leaves the field alone. The range is applied either way, if
 * `alterRange` is set.
 */
#include "showcase/lights/AlterRange.h"

#include "engine/render/Light.h"
#include "showcase/Diagnostics.h"

namespace taltrove {

namespace {

const char* nameOf(AlterRange::Eshadow setting) {
    // Indexed by the enum's value, so the order has to be that of `Eshadow`.
    constexpr const char* names[] = {"leave", "soft", "hard", "none"};
    return names[int(setting)];
}

}  // namespace

void AlterRange::Run() {
    logIf(debug, "AlterRange: ONE: {} : {}", logText(isEnabled()), nameOf(shadows));
    Run(shadows);
}

void AlterRange::Run(Eshadow setting) {
    logIf(debug, "AlterRange: TWO: {} : {}", logText(isEnabled()), nameOf(setting));
    for (Light* light : object().getAllBelow<Light>())
        if (chooses(light->object())) apply(*light, setting);
}

void AlterRange::validate() {
    if (isEnabled() && !isRunning()) Run(shadows);
}

bool AlterRange::chooses(const SceneObject& lamp) const {
    const auto isInName = [&](const std::string& fragment) { return lamp.name.find(fragment) != std::string::npos; };
    // A tag has to match in full, a name only in part and with its case: "Lamp" picks "Lamp_03"
    // but not "lamp". With both lists empty, no light is chosen.
    return std::ranges::count(gameTags, lamp.tag) > 0 || std::ranges::any_of(names, isInName);
}

void AlterRange::apply(Light& light, Eshadow setting) const {
    constexpr float softStrength = 0.9f;
    if (alterRange) light.range = range;
    if (setting == Eshadow::leave) return;
    light.castsShadows = setting != Eshadow::none;
    // The strength outlasts the next sunrise, which turns `castsShadows` on again.
    light.shadowStrength = setting == Eshadow::none ? 0 : setting == Eshadow::soft ? softStrength : 1;
}

}  // namespace taltrove
