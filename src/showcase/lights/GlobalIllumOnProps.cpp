/*
 * Switches the bounced light of props on and off through the `bounce` of their lights. Each record
 * notes its light's value before first changing it, so that `DeActivate` can write 0 and
 * `Activate` can put the value back. `GlobalIllumOnProps` gathers the records once and passes the
 * switch on to them.
 */
#include "showcase/lights/GlobalIllumOnProps.h"

#include "engine/render/Light.h"
#include "engine/scene/Scenes.h"
#include "showcase/Diagnostics.h"
#include "showcase/Switching.h"

namespace taltrove {

void GlobalIllumOnPropsRecord::Setup() {
    if (std::exchange(setup, true)) return;
    lightCo = get<Light>();
    // A 0 is not noted, so that `bounce` keeps what it held before.
    if (lightCo && lightCo->bounce != 0) bounce = lightCo->bounce;
}

void GlobalIllumOnPropsRecord::Activate() {
    Setup();
    activated = true;
    logIf(warnOnZerobounce && bounce.value_or(0) == 0, "Zero Bounce: {}", name());
    if (lightCo && bounce) lightCo->bounce = *bounce;
}

void GlobalIllumOnPropsRecord::DeActivate() {
    Setup();
    activated = false;
    if (lightCo && bounce) lightCo->bounce = 0;
}

void GlobalIllumOnProps::Setup() {
    // An empty find counts as gathered too; only `reset` in `validate` brings a new search.
    if (!props) props = handlesOf(Scenes::findComponents<GlobalIllumOnPropsRecord>());
}

void GlobalIllumOnProps::ActivateProps() {
    if (!props) return;
    for (const Handle<GlobalIllumOnPropsRecord>& record : *props) {
        if (!record) continue;
        record->warnOnZerobounce = warnOnZerobounce;
        record->Activate();
    }
}

void GlobalIllumOnProps::DeActivateProps() {
    if (!props) return;
    for (const Handle<GlobalIllumOnPropsRecord>& record : *props)
        if (record) record->DeActivate();
}

void GlobalIllumOnProps::validate() {
    // Cleared as it is read, so one request causes one new search.
    if (std::exchange(reset, false)) {
        props.reset();
        Setup();
    }
    Run();
}

}  // namespace taltrove
