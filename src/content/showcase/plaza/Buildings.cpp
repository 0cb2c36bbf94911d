/*
 * Puts up the surroundings of a square court: three wings of arcaded houses, an open front to the
 * sea, corner pavilions, a clock tower and the water with its islands. Each side is an object
 * turned about the centre, and its bays are placed in that side's own coordinates, so the same
 * code serves all directions. Visible models and invisible box barriers are added together, which
 * keeps the visitor in the court and the gallery. The floor is built separately and returned to
 * the caller.
 */
#include "content/kit/Noise.h"
#include "content/kit/Shapes.h"
#include "content/showcase/Showcase.h"
#include "content/showcase/plaza/Masonry.h"
#include "content/showcase/plaza/Plaza.h"
#include "content/showcase/plaza/Surfaces.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "showcase/daytime/MaterialProperties.h"

namespace taltrove::content::plaza {
namespace {

using namespace kit;

// The conversion drops any fraction, so the bays fill a side completely only if bayWidth divides
// its length.
constexpr int baysPerSide = int(2 * halfWidth / bayWidth);
constexpr float barrierHeight = 30;

struct House {
    std::uint32_t plaster, shutters;
};
constexpr House houses[] = {{0xe9bd78, 0x3f6f68}, {0xdf9478, 0x5c4636}, {0xf0dcb4, 0x476a94}};

void addBarrier(SceneObject& object, Vec3 corner, Vec3 opposite) {
    object.add<BoxCollider>().fit({corner, opposite});
}

void addPanes(SceneObject& building, const Model& panes) {
    // Each household keeps its own hours, and has its own lamps.
    const Vec3 place = building.transform().position();
    // The seed comes from the building's position, so a house gets the same hours and lamps on
    // every visit. At x = 10, z = -3 it is 70 - 393 = -323. The building must be in its final
    // place before its panes are added.
    Dice dice{int(place.x * 7 + place.z * 131)};
    // The ranges do not overlap, so bedtime always comes after evening.
    const float evening = dice.between(0.43f, 0.52f), bedtime = dice.between(0.63f, 0.78f);
    const Color warmth = blend(Color::hex(0xff9a40), Color::hex(0xffd48a), dice.between(0, 1));
    MaterialProperties& glow = showing(building.addChild("Windows"), panes).add<MaterialProperties>();
    glow._color = between(evening, bedtime, warmth);
    glow.multiply = dice.between(2, 3.6f);
}

/// Its z axis points away from the court, and its origin is the middle of the arcade's front.
SceneObject& addSide(std::string name, float yaw) {
    // A yaw of 0 puts the side at +z, 90 at +x and 270 at -x, where the sea lies.
    return SceneObject::create(std::move(name), fromEuler(0, yaw, 0) * axis::forward * halfWidth, {0, yaw, 0});
}

SceneObject& addBay(SceneObject& side, int index, const Model& model) {
    SceneObject& bay = showing(side.addChild("Bay", {(float(index) + 0.5f) * bayWidth - halfWidth, 0, 0}), model);
    // The barrier is the pier on the bay's right border, half of it in the next bay. Each bay adds
    // just this one, so neighbours do not double it.
    addBarrier(bay, {(bayWidth - pierWidth) / 2, 0, 0}, {(bayWidth + pierWidth) / 2, arcadeHeight, arcadeThickness});
    return bay;
}

void addWing(std::string name, int quarterTurns) {
    SceneObject& side = addSide(std::move(name), 90 * float(quarterTurns));
    // The first barrier closes the back of the gallery; the second fills the space above the
    // arcade, so one can walk under it but not get onto it.
    addBarrier(side, {-halfWidth, 0, galleryDepth}, {halfWidth, barrierHeight, galleryDepth + 1});
    addBarrier(side, {-halfWidth, arcadeHeight, 0}, {halfWidth, barrierHeight, galleryDepth});
    for (int i = 0; i < baysPerSide; ++i) {
        // Bays 0 to 2 form the first house, 3 and 4 the second, and the rest the third. Adding the
        // quarter turns shifts the colours, so the wings begin with houses 1, 2 and 0.
        const int houseOfBay = i < 3 ? 0 : i < 5 ? 1 : 2;
        const House& house = houses[(houseOfBay + quarterTurns + 1) % std::size(houses)];
        addPanes(addBay(side, i, houseBay(house.plaster, house.shutters, i % 5 == 1 || houseOfBay == 1)), bayPanes());
    }
}

void addSeaFront() {
    SceneObject& side = addSide("SeaFront", 270);
    // Blocks the way right behind the arcade's front, since this side has no gallery to walk in.
    addBarrier(side, {-halfWidth, 0, 0.1f}, {halfWidth, barrierHeight, 1});
    const Model bay = seaBay();
    for (int i = 0; i < baysPerSide; ++i) addBay(side, i, bay);
}

void addPavilions() {
    const Model model = pavilion();
    for (int corner = 0; corner < 4; ++corner) {
        constexpr float reach = halfWidth + pavilionWidth / 2 - 0.3f;
        // Quarter turns of one diagonal point give the four corners. Each pavilion reaches 0.3 m
        // into the court's corner, which closes the gap between two sides.
        const Vec3 place = fromEuler(0, 90 * float(corner), 0) * Vec3{reach, 0, reach};
        SceneObject& building = showing(SceneObject::create("Pavilion", place), model);
        // The box is centred on the floor, so twice the barrier's height is needed to reach that
        // height above it.
        building.add<BoxCollider>().setSize({pavilionWidth, 2 * barrierHeight, pavilionWidth});
        addPanes(building, pavilionPanes());
    }
}

void addClockTower() {
    SceneObject& tower =
        showing(SceneObject::create("ClockTower", {0, 0, halfWidth + galleryDepth + 2.7f}), clockTower());
    SceneObject& face = showing(tower.addChild("Clock", clockPlace), clockFace());
    MaterialProperties& dial = face.add<MaterialProperties>();
    dial._color = between(0.44f, 0.79f, Color::hex(0xffe2a8));
    dial.multiply = 1.2f;
    // The hands lie at different depths in front of the dial, so that they do not cut into each
    // other or into the face.
    showing(face.addChild("HourHand", {0, 0, -0.05f}), clockHand(0.85f));
    showing(face.addChild("MinuteHand", {0, 0, -0.09f}), clockHand(1.25f));
}

void addSea() {
    constexpr float level = -7;
    // The sheet is 1400 m wide and centred 700 m beyond the sea front, so its near edge meets the
    // court's side.
    Model sea = card({1400, 1400}).turnedX(90).at(-halfWidth - 700, level, 0).paint(gloss(0x1f5f80));
    Dice dice{5};
    for (const Vec3 place : {Vec3{-330, level, 190}, {-260, level, 260}, {-420, level, -170}, {-210, level, -230}}) {
        const Vec3 size{dice.between(45, 70), dice.between(20, 38), dice.between(70, 110)};
        const int seed = int(place.z);
        const Model island = surface(12, 12, [&](float u, float v) {
            const Vec2 at = 2.f * Vec2{u, v} - 1.f;
            // The height falls smoothly from the middle to zero at the unit circle. Taking off
            // 0.05 sinks the rim below the water: by 1 m for an island with a vertical size of 20.
            const float height = smoothProgress(1, 0, length(at)) * (0.5f + clouds({u, v}, {4, 4}, 2, seed));
            return size * Vec3{at.x, height - 0.05f, at.y};
        });
        sea += island.at(place).paint(matte(0x5f7a52));
    }
    showing(SceneObject::create("Sea"), sea).get<Renderer>()->castsShadows = false;
}

}  // namespace

SceneObject& addFloor() {
    constexpr float tileWidth = 2, reach = halfWidth + galleryDepth + 1;
    SceneObject& floor = SceneObject::create("Floor");
    addBarrier(floor, {-reach, -1, -reach}, {reach, 0, reach});
    // All tiles share this one mesh; only their objects and quarter turns differ.
    const MeshPtr tile = card(Vec2{tileWidth}).turnedX(90).mesh();
    Dice dice{3};
    for (float x = tileWidth / 2 - halfWidth; x < halfWidth; x += tileWidth)
        for (float z = tileWidth / 2 - halfWidth; z < halfWidth; z += tileWidth) {
            // Rounding down gives 0 to 3 quarter turns, which varies the marble while the square
            // tiles still fit together.
            SceneObject& object = floor.addChild("Tile", {x, 0, z}, {0, 90 * std::floor(dice.between(0, 4)), 0});
            MeshRenderer::addTo(object, tile, {marble()}).castsShadows = false;
        }
    return floor;
}

void addBuildings() {
    addWing("NorthWing", 0);
    addWing("EastWing", 1);
    addWing("SouthWing", 2);
    addSeaFront();
    addPavilions();
    addClockTower();
    addSea();
}

}  // namespace taltrove::content::plaza
