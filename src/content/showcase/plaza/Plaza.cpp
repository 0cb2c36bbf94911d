#include "content/showcase/plaza/Plaza.h"

#include "content/editor/EditorContent.h"
#include "content/showcase/Showcase.h"
#include "content/showcase/plaza/CameraEffects.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace taltrove::content {

void furnishPlaza() {
    using namespace plaza;
    addShowcaseCaption("Plaza");
    SceneObject& visitor = makeBuilder({0, 0.95f, -13});
    Plaza plaza{visitor, visitor.getBelow<Camera>()->object(), addFloor()};
    addBuildings();
    addGarden();
    addLamps();
    addCameraEffects(plaza);
    SceneObject::create("Sun", Vec3{0}, {30, 60, 0}).add<Light>().kind = LightKind::Sun;
}

}  // namespace taltrove::content
