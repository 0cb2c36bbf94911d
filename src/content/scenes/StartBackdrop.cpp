#include "content/scenes/StartBackdrop.h"

#include "engine/render/Camera.h"

namespace taltrove::content {

void addStartBackdrop() {
    SceneObject& eye = SceneObject::create("Main Camera");
    eye.tag = "MainCamera";
    eye.add<Camera>();
}

}  // namespace taltrove::content
