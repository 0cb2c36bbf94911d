#include "content/showcase/Showcase.h"
#include "content/showcase/plaza/LampModels.h"
#include "content/showcase/plaza/Plaza.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"

namespace taltrove::content::plaza {

void addLamps() {
    for (int i = 0; i < 8; ++i) {
        const Vec3 place = fromEuler(0, 22.5f + 45 * float(i), 0) * axis::forward * 10.5f;
        SceneObject& post = showing(SceneObject::create("LampPost", place), lampPost());
        SceneObject& lamp = showing(post.addChild("Lantern", axis::up * postHeight), lantern());
        lamp.get<Renderer>()->properties.set("_EmissionColor", Color::hex(0xffc27a) * 4);
        lamp.add<Light>().color = Color::hex(0xffc27a);
    }
}

}  // namespace taltrove::content::plaza
