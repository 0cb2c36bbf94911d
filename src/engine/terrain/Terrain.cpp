/*
 * Draws a terrain from scenery derived from its data. `draw` and `hiddenMaterials` obtain that
 * scenery for the current data and position, and `onLateFrame` drops it once either has changed.
 * Enabling also enters the terrain in the roster, whose last entry is the active one.
 */
#include "engine/terrain/Terrain.h"

#include "engine/render/Roster.h"
#include "engine/terrain/Forest.h"
#include "engine/terrain/Ground.h"
#include "engine/terrain/Meadow.h"

namespace taltrove {
namespace {

constexpr float headroom = 60;  // for trees, on every side

}  // namespace

/// All that is derived from the data for drawing.
struct Terrain::Scenery {
    Scenery(std::shared_ptr<TerrainData> land, Vec3 corner)
        : land(std::move(land)),
          version(this->land->version()),
          corner(corner),
          ground(*this->land, corner),
          forest(*this->land, corner),
          meadow(*this->land, corner, ground) {}

    // Must stay ahead of the parts below: they are built from `*land` and destroyed before it.
    // `meadow` also takes `ground`, so it has to come after that.
    std::shared_ptr<TerrainData> land;
    int version;
    Vec3 corner;
    Ground ground;
    Forest forest;
    Meadow meadow;
};

Terrain* Terrain::active() {
    return Roster<Terrain>::last();
}

void Terrain::onEnable() {
    Renderer::onEnable();
    Roster<Terrain>::add(this);
}

void Terrain::onDisable() {
    Roster<Terrain>::remove(this);
    Renderer::onDisable();
}

void Terrain::onLateFrame() {
    const Scenery* known = scenery.peek();
    // The pointers are compared first, so a `data` that has been cleared is not asked for its
    // version. Without scenery there is nothing to drop.
    if (!known || (known->land == data && known->version == data->version() && known->corner == transform().position()))
        return;
    scenery.reset();
    reshaped();
}

float Terrain::heightAt(Vec3 point) const {
    const Vec3 corner = transform().position();
    return corner.y + (data ? data->heightAt(point.x - corner.x, point.z - corner.z) : 0);
}

Bounds Terrain::bounds() const {
    const Vec3 corner = transform().position();
    return Bounds{corner, corner + (data ? data->size() : Vec3(0))}.grown(headroom);
}

std::vector<const Material*> Terrain::hiddenMaterials() {
    if (!data) return {};
    Scenery& parts = scenery.obtain(data, transform().position());
    std::vector<const Material*> all = parts.forest.materials();
    all.push_back(&parts.ground.currentMaterial());
    for (const Material& grass : parts.meadow.currentMaterials(grassDistance)) all.push_back(&grass);
    return all;
}

void Terrain::draw(DrawList& list, const Bounds&) {
    if (!data) return;
    Scenery& parts = scenery.obtain(data, transform().position());
    Skyline& skyline = Skyline::of(list.viewer());
    parts.forest.draw(list, skyline, treeMeshDistance);
    // The sun's view gets the trees alone; ground and meadow are left out of it.
    if (list.viewer().isSun) return;
    parts.ground.draw(list, skyline);
    parts.meadow.draw(list, grassDistance);
}

}  // namespace taltrove
