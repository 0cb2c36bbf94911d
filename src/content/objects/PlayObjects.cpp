/*
 * Runs five define functions one after another, beginning with the effects of hits.
 */
#include "content/objects/PlayObjects.h"

#include "content/objects/Effects.h"

namespace taltrove::content {

void definePlayObjects() {
    defineEffects();
    defineDevices();
    defineHingedObjects();
    defineGlassPanes();
    defineMachines();
}

}  // namespace taltrove::content
