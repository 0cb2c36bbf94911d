#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace taltrove::content {

/// A rectangle of exactly level ground without trees, for building on. Places are (x, z) in metres.
struct BuildingSite {
    std::string_view name;
    Vec2 centre;
    Vec2 size;
    float height;

    /// The point on its ground that lies this far from its centre.
    Vec3 at(float x = 0, float z = 0) const { return {centre.x + x, height, centre.y + z}; }
};

/// What grows on a landscape.
struct Woods {
    float spacing;       ///< Metres from tree to tree inside a wood.
    float woodSize;      ///< Metres across a wood or a clearing.
    float coniferShare;  ///< Low down; higher up there are only conifers.
    float treeLine;      ///< Metres above the water.
};

/// The land of a location scene. Files on a fixed terrain store only their objects, so its shape must never change.
struct Landscape {
    std::string_view name;
    float size;      ///< Metres along either side.
    int resolution;  ///< Of its height map.
    float waterLevel;
    /// Metres across the mountains that are shown around it; 0 for an island, which has the sea there.
    float surroundings;
    float (*naturalHeight)(Vec2 place);
    std::vector<BuildingSite> sites;  ///< The builder of a new location starts on the first.
    float siteMargin;                 ///< Metres over which a site blends into the land.
    Woods woods;

    bool isIsland() const { return surroundings == 0; }
    /// The ground's height in metres, also beyond the edge. Off the sites, the terrain's triangles only approach it.
    float heightAt(Vec2 place) const;
    /// Metres to the nearest site; negative on one.
    float distanceToSite(Vec2 place) const;
    /// Throws for an unknown name.
    const BuildingSite& site(std::string_view siteName) const;
};

/// The four fixed terrains.
std::span<const Landscape> landscapes();
/// The country that is seen around the generated terrains and the template yard, which themselves start flat at
/// height 0. It is lowered until its one site, which stands for the terrain, lies there too.
std::span<const Landscape> plains();
/// Null for a terrain that is not among them.
const Landscape* findLandscape(std::string_view terrainName, std::span<const Landscape> among = landscapes());

}  // namespace taltrove::content
