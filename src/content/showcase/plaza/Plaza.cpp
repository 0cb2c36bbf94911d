/*
 * Assembles the plaza and gives it its keys. `furnishPlaza` calls the builders in an order they
 * depend on, collects what they return in a `Plaza`, and passes that to the parts that control the
 * scene.
 */
#include "content/showcase/plaza/Plaza.h"

#include "content/showcase/Showcase.h"
#include "content/showcase/plaza/CameraEffects.h"
#include "showcase/keys/SceneKeys.h"
#include "showcase/lights/AlterRange.h"

namespace taltrove::content {
namespace {

void addKeys(const plaza::Plaza& plaza, SceneObject& director, const ObjectList& interface) {
    SceneObject& keys = SceneObject::create("Keys");
    ToggleShadows& noShadows = keys.add<ToggleShadows>();
    // Starts disabled; the "Shadows" key switches the component itself.
    noShadows.setEnabled(false);
    noShadows.alterRanges = {plaza.heavens.luminaries};

    ToggleReflections& reflections = keys.add<ToggleReflections>();
    reflections.ssrr = plaza.screenReflection;
    reflections.planarReflection = plaza.planarReflection;
    reflections.usePlanar = true;

    std::vector<keyListStruct>& keyList = keys.add<ToggleKey>().keyList;
    keyList = {
        {.keyName = "Director", .sceneObjects = {director}},
        {.keyName = "Interface", .sceneObjects = interface},
        {.keyName = "Shadows", .behaviour = {noShadows}},
    };
    for (const plaza::EffectKey& effect : plaza.effectKeys) keyList.push_back({effect.button, effect.components});
}

}  // namespace

void furnishPlaza() {
    using namespace plaza;
    addBuildings();
    addGarden();
    const Visitor visitor = addVisitor();
    // Braces evaluate from left to right, so the floor, heavens, lamps and guardians are made in
    // this order, after the buildings.
    Plaza plaza{visitor.camera, addFloor(), visitor, addHeavens(visitor.camera), addLamps(), addGuardians()};
    // `effectKeys` is still empty at this point. The interface and the keys both read it, so this
    // has to come before them.
    addCameraEffects(plaza);
    const ObjectList interface = addInterface(plaza);
    addKeys(plaza, addDirector(plaza, interface), interface);
}

}  // namespace taltrove::content
