/*
 * Registers a scene for trying characters and furnishes it with a floor, steps, two robots,
 * outlined roof blocks, a row of all avatars and one that is played. Small helpers each build one
 * kind of thing and furnish() calls them in turn. The blocks carry colliders that match their
 * shape. The camera is made before the player, whose view component is given it at the end.
 */
#include "content/characters/TestScene.h"

#include "character/DeveloperControllers.h"
#include "character/vok_zel_CharecterType.h"
#include "content/characters/Avatars.h"
#include "content/kit/Shapes.h"
#include "content/kit/Staging.h"
#include "content/objects/Catalogue.h"
#include "content/objects/Placeable.h"
#include "content/showcase/Showcase.h"
#include "editor/QdBox.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/scene/Scenes.h"
#include "location/QdItemDebug.h"
#include "play/QdBotMove.h"
#include "play/QdiItemMove.h"
#include "play/ThirdPersonMover.h"

namespace taltrove::content::humanoid {
namespace {

// The first corner must be the lower one on each axis, since the size is the second minus the
// first. The floor, from y -1 to 0, is centred at -0.5 and has its top at 0, where everything else
// stands.
void addBlock(const char* name, Vec3 corner, Vec3 opposite, std::uint32_t colour) {
    SceneObject& block = SceneObject::create(name, (corner + opposite) / 2.0f);
    const kit::Model model = kit::box(opposite - corner).paint(kit::stone(colour));
    show(block, model);
    block.add<BoxCollider>().fit(model.bounds());
}

SceneObject& addAvatar(const Avatar& avatar, Vec3 position) {
    return Templates::load(Catalogue::pathOf(avatar.key))->copy(position, noRotation);
}

/// A squat robot on wheels, whose eyes look along z.
SceneObject& addRobot(const char* name, Vec3 position, std::uint32_t colour) {
    const kit::Model shell = kit::cushion({0.6f, 0.6f, 0.6f}, 0.15f).on(0, 0.15f, 0).paint(kit::gloss(colour));
    // The quarter turn about z lays the cylinder's axis along x, like an axle. Wheel and eye are
    // modelled on one side only and mirrored by pairedX().
    const kit::Model wheel = kit::cylinder(0.2f, 0.1f).turnedZ(90).on(0.35f, 0, 0).paint(kit::paints::rubber);
    const kit::Model eye = kit::sphere(0.06f).at(0.12f, 0.55f, 0.28f).paint(kit::glow(0x9ff0ff));
    SceneObject& robot = SceneObject::create(name, position);
    show(robot, shell + (wheel + eye).pairedX());
    return robot;
}

/// One robot finds its way round a wall; the other trundles along until it meets a corner.
void addRobots() {
    // The wall spans x -14 to -8 and so lies across the straight line from the rover at z -8 to
    // the finish at z 24, both at x -10. The shorter way round is at the x -8 end, 2 m away.
    addBlock("Wall", {-14, 0, 6}, {-8, 1.5f, 7}, 0xb8a488);
    SceneObject& rover = addRobot("Rover", {-10, 0, -8}, 0xe0702a);
    QdBotMove& steering = rover.add<QdBotMove>();
    steering.finih = SceneObject::create("Finish", {-10, 0, 24}).transform();
    steering.ForvardRay = {rover.addChild("Nose", {0, 0.4f, 0.3f}).transform()};
    // Both side lists hold the same two points, nose then tail. The nose is taken from ForvardRay,
    // so that has to be filled first.
    steering.LeftRay = steering.RightRay = {steering.ForvardRay[0], rover.addChild("Tail", {0, 0.4f, -1}).transform()};

    // The two blocks meet at x 30, z 30, on the diagonal from the walker at 12, 12. The second
    // ends at z 30, where the first begins, so they touch without overlapping.
    addBlock("Corner", {14, 0, 30}, {31, 1, 31}, 0xb8a488);
    addBlock("Corner", {30, 0, 14}, {31, 1, 30}, 0xb8a488);
    SceneObject& walker = addRobot("Walker", {12, 0, 12}, 0x3f86c8);
    // With the centre at half the height, the capsule's lower end is level with the robot's origin
    // on the floor.
    walker.add<CapsuleMover>().setRadius(0.4f).setHeight(0.8f).setCenter({0, 0.4f, 0});
    walker.add<ThirdPersonMover>();
    walker.add<QdiItemMove>().RadRegionPatrol = 5;
}

/// A sloped block with one face of its snapping box outlined: of the full box, or of its real shape.
void addOutlinedSlope(Vec3 position, int face, bool isOfFullBox) {
    // The line has an object of its own, which the debug component on the block is pointed at. The
    // block itself is a copy, so the template stays without that component.
    LineRenderer& outline = SceneObject::create("Outline").add<LineRenderer>();
    outline.startWidth = outline.endWidth = 0.02f;
    outline.materials = {Material::unlit(Color::hex(0xffb02e))};
    QdItemDebug& debug = Templates::load(Catalogue::pathOf("QdiRoof01"))->copy(position, noRotation).add<QdItemDebug>();
    debug.DbgPoligLineObj = outline.object();
    debug.showPlane = face;
    debug.isShowColaider = isOfFullBox;
}

void furnish() {
    SceneObject::create("StartUp").add<vok_zel_MakePlayerUI>();
    addShowcaseCaption("Characters");
    kit::addSun(45, 205);
    SceneObject& camera = SceneObject::create("Camera");
    camera.tag = "MainCamera";
    camera.add<Camera>().nearPlane = 0.05f;

    addBlock("Floor", {-40, -1, -40}, {40, 0, 40}, 0x9a9c94);
    // Each block starts 0.4 further along x and is 0.2 higher than the last, and all end at x 12.
    // The visible treads are thus 0.4 deep, and the tenth step starts at x 9.6 with its top at 2.
    for (float step = 0; step < 10; ++step)
        addBlock("Step", {6 + 0.4f * step, 0, 4}, {12, 0.2f * (step + 1), 8}, 0xb8a488);

    addRobots();
    // Two rows, one above the other: the real shape at height 3 and the full box at 4.5, with one
    // block for each face, 2 m apart.
    for (int face = 0; face < QdBox::faceCount; ++face)
        for (const bool isOfFullBox : {false, true})
            addOutlinedSlope({-5 + 2 * float(face), isOfFullBox ? 4.5f : 3, -5}, face, isOfFullBox);

    // x grows before each use: four avatars stand at -0.8, 0, 0.8 and 1.6.
    float x = -0.4f * float(avatars().size());
    for (const Avatar& avatar : avatars()) addAvatar(avatar, {x += 0.8f, 0, -4});

    // Needs at least one avatar in the list, as front() of an empty one is undefined.
    SceneObject& player = addAvatar(avatars().front(), Vec3{0});
    player.add<vok_zel_CharecterControllerDirect>();
    player.add<vok_zel_CharecterControllerTest>();
    // Fetched and not added, so the avatar's template or one of the controllers above must bring
    // this component. The camera and the type are set before setBotType() is called, so that it
    // finds both in place.
    auto& view = *player.get<vok_zel_CharecterType>();
    view.MainCam = camera.get<Camera>();
    view.CharecterType = vok_zel_CharType::cinema;
    view.setBotType(vok_zel_BotType::curPlayer);
}

}  // namespace

// Hands over furnish() without calling it, so defining the scene builds nothing yet.
void defineTestScene() {
    Scenes::define("CharacterTest", furnish);
}

}  // namespace taltrove::content::humanoid
