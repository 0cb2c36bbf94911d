#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Assets.h"
#include "engine/scene/Handle.h"
#include "engine/terrain/Grid.h"

namespace taltrove {

class SceneObject;

/// A kind of ground. Its texture is drawn as shades between its own dark and light colour, so give it one hue.
struct GroundLayer {
    TexturePtr texture;  // tiles
    float tileSize = 4;  // metres; best a whole fraction of the largest layer's

    bool operator==(const GroundLayer&) const = default;
};

/// Tufts that grow by themselves near the camera, where their ground layer shows and no object stands.
struct GrassKind {
    TexturePtr texture;  // a cut-out tuft with its roots at the bottom; none: plain pale blades
    Color healthyColor{0.42f, 0.6f, 0.24f, 1};
    Color dryColor{0.62f, 0.64f, 0.3f, 1};
    Vec2 size{0.7f, 0.35f};  // width and height in metres
    float density = 1;       // tufts on a square metre; about 1.5 for all kinds together is cheap
    int layer = 0;
    float groundShare = 0.7f;  // how far it takes on the colour of its layer; 0 for flowers

    bool operator==(const GrassKind&) const = default;
};

struct TreeKind {
    /// A template. The meshes of it and its children are drawn, and far away a picture of them.
    Handle<SceneObject> model;
    float trunkRadius = 0.3f;  // of what blocks the way; 0: nothing does
};

struct Tree {
    Vec3 position{0};  // metres from the terrain's corner; y is not used, a tree stands on the ground
    float scale = 1;
    float yaw = 0;  // degrees
    Color tint{1, 1, 1, 1};
    int kind = 0;
};

/// The shape and cover of a piece of land. Places are metres from its lowest corner.
/// Each cell is two triangles that meet on the diagonal from (x, z) to (x + 1, z + 1).
class TerrainData {
public:
    static constexpr int maxLayers = 4;

    /// Flat, and covered by layer 0. `heightResolution` is a power of two plus one, at least 17.
    TerrainData(Vec3 size, int heightResolution, int weightResolution);

    std::vector<GroundLayer> layers;
    std::vector<GrassKind> grassKinds;
    std::vector<TreeKind> treeKinds;
    float grassWaving = 0.25f;
    /// For ground whose weights ignore its slopes: layer 2 shows wherever it is sheer, unstretched.
    bool hasCliffs = false;

    const Vec3& size() const { return extent; }
    int heightResolution() const { return heightGrid.resolution(); }
    int weightResolution() const { return weightGrid.resolution(); }
    /// Metres between neighbouring heights, along x and z.
    Vec2 cellSize() const;

    /// Fractions of `size().y`.
    const Grid<float>& heights() const { return heightGrid; }
    /// Copies from the corner on as much as fits, clamped to 0..1.
    void setHeights(const Grid<float>& heights);
    /// The shares of the four layers.
    const Grid<Vec4>& weights() const { return weightGrid; }
    /// Copies from the corner on as much as fits, clamped to 0..1.
    void setWeights(const Grid<Vec4>& weights);
    const std::vector<Tree>& trees() const { return treeList; }
    void setTrees(std::vector<Tree> trees);
    /// Rises with each of the three setters.
    int version() const { return changes; }

    /// On the triangles, in metres. Beyond the edge, the edge's.
    float heightAt(float x, float z) const;
    /// Smooth across cells.
    Vec3 normalAt(float x, float z) const;
    Vec4 weightsAt(float x, float z) const;

private:
    Vec3 extent;
    Grid<float> heightGrid;
    Grid<Vec4> weightGrid;
    std::vector<Tree> treeList;
    int changes = 0;
};

}  // namespace taltrove
