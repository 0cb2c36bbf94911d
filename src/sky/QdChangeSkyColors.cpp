/*
 * Sets the phases' stop flags anew in each physics step, since clearUp in the sky's own step lifts
 * them again whenever it runs.
 */
#include "sky/QdChangeSkyColors.h"

#include "engine/render/Environment.h"
#include "sky/QdSkyProject.h"

namespace taltrove {

void QdChangeSkyColors::onPhysicsStep() {
    QdSkyProject::stopPhaseColors(colorCheck);
    if (!colorCheck) return;
    QdSkyProject::topColor = blend(QdSkyProject::topColor, topColor, blendTime);
    QdSkyProject::bottomColor = blend(QdSkyProject::bottomColor, bottomColor, blendTime);
    Environment::current().ambient.setFrom(ambientColor);
}

}  // namespace taltrove
