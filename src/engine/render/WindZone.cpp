/*
 * Enabled zones queue in a roster; when the last is disabled, the one before takes over.
 */
#include "engine/render/WindZone.h"

#include "engine/render/Roster.h"

namespace taltrove {

WindZone* WindZone::active() {
    return Roster<WindZone>::last();
}

void WindZone::onEnable() {
    Roster<WindZone>::add(this);
}

void WindZone::onDisable() {
    Roster<WindZone>::remove(this);
}

}  // namespace taltrove
