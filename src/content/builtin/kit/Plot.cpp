/*
 * Works out where things stand and records them as pieces of the blueprint. Plots are small
 * values: each move or turn copies one, along with its carousel, so a chain of calls leaves the
 * plot it began with unchanged. Every way of placing a thing ends in add(), which measures the
 * template, appends a Piece and returns its top as a Placed. That holds the piece's index, through
 * which later calls queue changes to the object.
 */
#include "content/builtin/kit/Plot.h"

#include <stdexcept>

#include "content/builtin/kit/Blueprint.h"
#include "content/objects/Catalogue.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "location/QdItem.h"
#include "location/QdTerrainIO.h"
#include "play/QdItemDevA.h"
#include "play/QdItemUse.h"

namespace taltrove::builtin {
namespace {

// Insists on a QdItem, because footOf() reads it without a check.
const SceneObject& templateOf(thing::Key key) {
    const SceneObject* model = Templates::load(content::Catalogue::pathOf(key));
    if (!model || !model->get<QdItem>()) throw std::invalid_argument(fmt::format("there is no object \"{}\"", key));
    return *model;
}

/// Of all that is seen of it, about its origin.
Bounds extentOf(const SceneObject& model) {
    Bounds extent;
    for (const MeshRenderer* part : model.getAllBelow<MeshRenderer>(Search::IncludeInactive))
        if (part->mesh()) extent.include(part->mesh()->bounds().transformed(part->transform().matrix()));
    return extent;
}

/// The point of a thing, about its origin, that comes to lie on the plot.
Vec3 footOf(const SceneObject& model, const Bounds& extent, bool isTilted) {
    // A tilt swings the origin away from the base, so the middle of the tilted box's underside is
    // used instead.
    if (isTilted) return {extent.center().x, extent.min.y, extent.center().z};
    return model.get<QdItem>()->isYPositionDown ? Vec3{0} : Vec3{0, extent.min.y, 0};  // roots stay in the ground
}

}  // namespace

Plot Plot::at(float x, float y, float z) const {
    Plot moved = *this;
    // Only the heading turns the offset, so y stays vertical.
    moved.origin += fromEuler(0, yaw, 0) * Vec3{x, y, z};
    return moved;
}

Plot Plot::turned(float degrees) const {
    Plot other = *this;
    other.yaw += degrees;
    return other;
}

Plot Plot::headingFor(const Plot& other) const {
    const Vec3 way = other.origin - origin;
    // Heading 0 looks along z, hence x comes first: a plot 3 m away along x gives atan2(3, 0), or
    // 90 degrees. Taking yaw off makes turned() end at exactly that heading. Differences in height
    // don't count.
    return turned(degrees(std::atan2(way.x, way.z)) - yaw);
}

Plot Plot::onGround() const {
    return up(blueprint->groundHeight({origin.x, origin.z}) - origin.y);
}

Placed Plot::put(thing::Key key, const Style& style) const {
    return add(key, Vec3{style.scale}, style, false);
}

Placed Plot::hang(thing::Key key, const Style& style) const {
    return add(key, Vec3{style.scale}, style, true);
}

Placed Plot::fit(thing::Key key, Vec3 size, const Style& style) const {
    // A template 0.5 m wide that is to be 2 m wide gets a scale of 4 on x. The template must have
    // some extent on every axis.
    return add(key, size / extentOf(templateOf(key)).size(), style, false);
}

Placed Plot::block(Vec3 size, look::Name look) const {
    return fit(thing::brickBlock, size, {.look = look});
}

Placed Plot::tiles(Vec2 size, look::Name look) const {
    return fit(thing::floorTile, {size.x, 0.05f, size.y}, {.look = look});
}

Placed Plot::add(thing::Key key, Vec3 scale, const Style& style, bool isHung) const {
    const SceneObject& model = templateOf(key);
    const Quat tilt = fromEuler(style.tilt), heading = fromEuler(0, yaw, 0);
    // Measured after tilt and scale but before the heading, so the box lies along the plot's own
    // axes.
    const Bounds extent = extentOf(model).transformed(composeMatrix(Vec3{0}, tilt, scale));
    Vec3 foot = footOf(model, extent, style.tilt != Vec3{0});
    // With the top as its foot, a hung thing reaches down from the plot, and the top returned
    // below is the plot itself.
    if (isHung) foot.y = extent.max.y;

    // The foot is known in the plot's axes and must be turned into the world's before it is taken
    // off.
    const Vec3 position = origin - heading * foot;
    blueprint->pieces.push_back({.key = key,
                                 .position = position,
                                 .rotation = heading * tilt,
                                 .scale = scale,
                                 .look = style.look,
                                 .carousel = carousel,
                                 .bounds = extent.transformed(composeMatrix(position, heading))});
    // If the box runs from -0.2 to 1 and stands on its lowest point, its top is 1.2 m up. The
    // index stays valid as long as pieces are only appended.
    return {up(extent.max.y - foot.y), int(blueprint->pieces.size()) - 1};
}

Plot Placed::middle() const {
    Plot centre = *this;
    centre.origin = blueprint->pieces[piece].bounds.center();
    return centre;
}

Plot Placed::turning() const {
    Plot head = *this;
    head.carousel = piece;
    return head;
}

const Placed& Placed::adjust(std::function<void(SceneObject&)> change) const {
    blueprint->pieces[piece].adjustments.push_back(std::move(change));
    return *this;
}

const Placed& Placed::loadedWith(int rounds) const {
    return adjust([rounds](SceneObject& object) {
        QdItemDevA& gun = *object.get<QdItemDevA>();
        // With a magazine of 30, 40 rounds become 30 loaded and 10 spare; 20 rounds are all
        // loaded.
        gun.CurNumShellInMagazine = std::min(rounds, gun.NumShellInMagazine);
        gun.CurNumShell = rounds - gun.CurNumShellInMagazine;
    });
}

const Placed& Placed::opened() const {
    return adjust([](SceneObject& object) { object.get<QdItemUse>()->statusUse = QdItemUse::StatusUse::Open; });
}

const Placed& Placed::switchedOff() const {
    return adjust([](SceneObject& object) { object.get<QdItemUse>()->statusUse = QdItemUse::StatusUse::Off; });
}

const Placed& Placed::litAfterDark() const {
    constexpr float morning = 7, evening = 17.5f;
    // Both limits are exclusive, so a lamp at exactly 7 stays lit. It also stays lit if time
    // passes, since night will come, and on the template terrain at any hour.
    const bool isDayForGood = blueprint->hour > morning && blueprint->hour < evening && !blueprint->doesTimePass;
    return isDayForGood && blueprint->terrain != QdTerrainIO::templateTerrain ? switchedOff() : *this;
}

}  // namespace taltrove::builtin
