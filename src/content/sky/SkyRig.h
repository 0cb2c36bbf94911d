#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/render/Assets.h"
#include "engine/scene/Component.h"

namespace taltrove {
class Light;
class QdSkyProject;
class Renderer;
}  // namespace taltrove

namespace taltrove::content {

/// How far from the sky camera the sun, the moon and the stars are.
inline constexpr float skyRadius = 100;

/// What every sky has, under the names by which its controller finds it. The sky camera sits at the world's origin.
struct SkyRig {
    Handle<QdSkyProject> controller;
    Handle<SceneObject> sunLight, moon;
    Handle<Renderer> dome, clouds, moonFace;
    Handle<Light> moonlight;
    std::vector<Handle<Renderer>> stars;

    /// Builds the dome with its controller, an empty "SunLight", the moon, stars, clouds, rain and a wind zone.
    static SkyRig build();
    /// A glowing picture that faces along its object's z axis, `degrees` wide from the sky camera.
    static Renderer& addLuminary(SceneObject& object, TexturePtr picture, float degrees, Color tint);
    static Light& addSunLight(SceneObject& object);

    /// The share of full rain that is falling, 0..1.
    static float rainfall();
};

/// Sets a property of the renderer's material.
void setLook(Renderer& renderer, std::string_view property, Color value);

}  // namespace taltrove::content
