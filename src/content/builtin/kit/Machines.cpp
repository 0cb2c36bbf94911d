/*
 * Puts one machine on a plot and queues an adjustment that sets its controller. The adjustment
 * runs later, on the real object, so each lambda keeps its own copy of the settings.
 */
#include "content/builtin/kit/Machines.h"

#include "engine/scene/SceneObject.h"
#include "play/QdPopUpTargetController.h"
#include "play/QdiCaruselBehaviour.h"
#include "play/TowerController.h"

namespace taltrove::builtin {

// The key must name an object with a TowerController, which the adjustment looks up and writes to.
void turret(const Plot& plot, thing::Key key, float scale, const Volley& volley) {
    plot.put(key, {.scale = scale}).adjust([volley](SceneObject& object) {
        TowerController& tower = *object.get<TowerController>();
        tower.CurNumBullets = volley.balls;
        tower.StartTimeOut = volley.firstAfter;
        tower.fireRate = volley.every;
        tower.TbulletSpeed = volley.speeds.x;
        tower.TbulletSpeedMax = volley.speeds.y;
    });
}

void popUp(const Plot& plot, look::Name face, float scale, const Rhythm& rhythm) {
    plot.put(thing::popUpTarget, {.scale = scale, .look = face}).adjust([rhythm](SceneObject& object) {
        QdPopUpTargetController& controller = *object.get<QdPopUpTargetController>();
        controller.rotationSpeed = 360;
        controller.StartTimeOut = rhythm.firstAfter;
        controller.showTime = rhythm.up;
        controller.sleepTime = rhythm.down;
    });
}

Plot turntable(const Plot& plot, float degreesPerSecond, float scale) {
    const Placed cube = plot.put(thing::carouselCube, {.scale = scale});
    cube.adjust([degreesPerSecond](SceneObject& object) {
        // The behaviour gets twice the wanted rate: 30 degrees a second is stored as 60.
        object.get<QdiCaruselBehaviour>()->rotationSpeed = 2 * degreesPerSecond;
    });
    // The plot returned carries the cube's index, so that pieces built on it are recorded as
    // riding on it.
    return cube.turning();
}

}  // namespace taltrove::builtin
