/*
 * Takes over the ambient light while enabled: it switches flat ambient off, raises the sun's
 * multiplier and writes three gradient colours each frame.
 */
#include "showcase/daytime/EnvironmentUpdater.h"

#include "engine/host/Log.h"
#include "engine/render/Environment.h"
#include "engine/scene/Scenes.h"
#include "showcase/daytime/SunProperties.h"
#include "showcase/daytime/TimeOfDayManager.h"

namespace taltrove {

void EnvironmentUpdater::onEnable() {
    sunProperties = get<SunProperties>();
    m_TimeOfDayManager = Scenes::findComponent<TimeOfDayManager>();
    // The former setting is kept for `onDisable`, which puts it back.
    wasAmbientFlat = std::exchange(Environment::current().ambient.isFlat, false);
    multiplyAmbient(ambientMultiply);
}

void EnvironmentUpdater::onFrame() {
    if (!m_TimeOfDayManager) return Log::warning("Couldn't find the TimeOfDayManager.");
    const float time = m_TimeOfDayManager->time;
    Ambient& ambient = Environment::current().ambient;
    ambient.ground = groundGradient.at(time);
    ambient.horizon = equatorGradient.at(time);
    ambient.sky = skyGradient.at(time);
}

void EnvironmentUpdater::onDisable() {
    multiplyAmbient(1);
    Environment::current().ambient.isFlat = wasAmbientFlat;
}

void EnvironmentUpdater::multiplyAmbient(float factor) {
    // Without `SunProperties` on this object the strength stays as it is, and the gradients still
    // apply.
    if (!sunProperties) return;
    sunProperties->ambientMultiply = factor;
    // Run here so that the new factor is used without waiting for another update of the sun.
    sunProperties->Run();
}

}  // namespace taltrove
