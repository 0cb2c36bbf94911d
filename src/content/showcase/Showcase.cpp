/*
 * Registers the showcase scenes by name, each with the function that furnishes it, and supplies
 * the caption and the camera they can share. The caption brings the way out with it: a component
 * on its object checks for Escape in every frame, so a scene that adds no caption gets no such
 * exit from here.
 */
#include "content/showcase/Showcase.h"

#include "content/kit/Widgets.h"
#include "core/QdGlbOptions.h"
#include "core/QdSceenRetSteck.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"

namespace taltrove::content {
namespace {

class WayOut : public Component {
    void onFrame() override {
        if (Input::wasPressed(Key::Escape)) QdSceenRetSteck::LoadReturn();
    }
};

}  // namespace

void defineShowcase() {
    Scenes::define("Plaza", furnishPlaza);
    Scenes::define("Towers", furnishTowers);
    Scenes::define("Chest", furnishChest);
}

Text& addShowcaseCaption(std::string text) {
    QdGlbOptions::Init();
    SceneObject& host = SceneObject::create("Caption");
    // Tied to the caption's object, so destroying that object also ends the Escape check.
    host.add<WayOut>();
    Widget& card = kit::card(kit::canvas(host), {fit, fit, anchor::topLeft, {24, 24}});
    return kit::label(card, std::move(text), kit::Role::Body, {});
}

SceneObject& addShowcaseCamera(Vec3 position, Vec3 euler, float fieldOfView) {
    SceneObject& eye = SceneObject::create("Camera", position, euler);
    eye.tag = "MainCamera";
    eye.add<Camera>().fieldOfView = fieldOfView;
    return eye;
}

}  // namespace taltrove::content
