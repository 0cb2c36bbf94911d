/*
 * Puts models and light into a scene as components: the model functions add a renderer to an
 * object that exists already, while the sun gets a new object of its own.
 */
#include "content/kit/Staging.h"

#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace taltrove::kit {

MeshRenderer& show(SceneObject& object, const Model& model) {
    return MeshRenderer::addTo(object, model.mesh(), model.materials());
}

SceneObject& showing(SceneObject& object, const Model& model) {
    return show(object, model).object();
}

Light& addSun(float pitch, float yaw, Color color) {
    Light& sun = SceneObject::create("Sun", Vec3{0}, {pitch, yaw, 0}).add<Light>();
    sun.kind = LightKind::Sun;
    sun.color = color;
    return sun;
}

}  // namespace taltrove::kit
