#include "content/characters/TestScene.h"

#include "character/DeveloperControllers.h"
#include "character/vok_zel_CharecterType.h"
#include "content/characters/Avatars.h"
#include "content/kit/Shapes.h"
#include "content/objects/Catalogue.h"
#include "content/objects/Placeable.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Scenes.h"

namespace taltrove::content::humanoid {
namespace {

void addBlock(const char* name, Vec3 corner, Vec3 opposite, std::uint32_t colour) {
    SceneObject& block = SceneObject::create(name);
    const kit::Model model = kit::slab(corner, opposite).paint(kit::stone(colour));
    show(block, model);
    block.add<BoxCollider>().fit(model.bounds());
}

SceneObject& addAvatar(const Avatar& avatar, Vec3 position) {
    return Templates::load(Catalogue::pathOf(avatar.key))->copy(position, noRotation);
}

void furnish() {
    SceneObject::create("StartUp").add<vok_zel_MakePlayerUI>();
    SceneObject::create("Sun", Vec3{0}, {45, 205, 0}).add<Light>().kind = LightKind::Sun;
    SceneObject& camera = SceneObject::create("Camera");
    camera.tag = "MainCamera";
    camera.add<Camera>().nearPlane = 0.05f;

    addBlock("Floor", {-40, -1, -40}, {40, 0, 40}, 0x9a9c94);
    for (float step = 0; step < 10; ++step)
        addBlock("Step", {6 + 0.4f * step, 0, 4}, {12, 0.2f * (step + 1), 8}, 0xb8a488);

    float x = -0.4f * float(avatars().size());
    for (const Avatar& avatar : avatars()) addAvatar(avatar, {x += 0.8f, 0, -4});

    SceneObject& player = addAvatar(avatars().front(), Vec3{0});
    player.add<vok_zel_CharecterControllerDirect>();
    player.add<vok_zel_CharecterControllerTest>();
    auto& view = *player.get<vok_zel_CharecterType>();
    view.MainCam = camera.get<Camera>();
    view.CharecterType = vok_zel_CharType::cinema;
    view.setBotType(vok_zel_BotType::curPlayer);
}

}  // namespace

void defineTestScene() {
    Scenes::define("CharacterTest", furnish);
}

}  // namespace taltrove::content::humanoid
