/*
 * Keeps the roster of enabled lights: each adds itself when enabled and leaves when disabled.
 */
#include "engine/render/Light.h"

#include "engine/render/Roster.h"

namespace taltrove {

const std::vector<Light*>& Light::all() {
    return Roster<Light>::all();
}

void Light::onEnable() {
    Roster<Light>::add(this);
}

void Light::onDisable() {
    Roster<Light>::remove(this);
}

}  // namespace taltrove
