// Blocks, tiles, roofs and maze walls. All have their origin at the centre of their box.

#include "content/objects/Families.h"
#include "editor/QdItemGrid.h"

namespace taltrove::content {
namespace {

using namespace kit;

enum class Form {
    Box,
    Wedge,  ///< falls towards +x
    Slope,  ///< falls towards -z, with boarded sides
};

// The table below stays constexpr because materials is only a pointer to a function. makeBlock
// calls it when a block is built.
struct Block {
    const char* key;
    const char* collection;
    Vec3 size;
    std::vector<MaterialPtr> (*materials)();
    int firstMaterial = 0;
    Form form = Form::Box;
};

// clang-format off
constexpr Block blocks[] = {
    {"QdiBlock02_100x50x25", "QdiBrick02Col", {1,     0.5f,  0.25f}, wallMaterials},
    {"QdiBlock02_50x100x25", "QdiBrick02Col", {0.5f,  1,     0.25f}, wallMaterials},
    {"QdiBlock02_100x25x50", "QdiBrick02Col", {1,     0.25f, 0.5f},  wallMaterials},
    {"QdiTrianglex50x50x25", "QdiBrick02Col", {0.5f,  0.5f,  0.25f}, wallMaterials, 0, Form::Wedge},
    {"QdiBlock50x50x25",     "QdiBrick02Col", {0.5f,  0.5f,  0.25f}, wallMaterials},
    {"QdiBlock50x25x50",     "QdiBrick02Col", {0.5f,  0.25f, 0.5f},  wallMaterials},
    {"QdiBlock50x25x25",     "QdiBrick02Col", {0.5f,  0.25f, 0.25f}, wallMaterials},
    {"QdiBlock25x50x25",     "QdiBrick02Col", {0.25f, 0.5f,  0.25f}, wallMaterials},
    {"QdiTile01",            "QdiTileCol",    {1,     0.05f, 1},     tileMaterials, 10},
    {"QdiTile02",            "QdiTileCol",    {1,     1,     0.05f}, tileMaterials, 15},
    {"QdiRoof01",            "QdiRoofCol",    {1,     0.5f,  1},     roofMaterials, 0, Form::Slope},
    {"QdiRoof02",            "QdiRoofCol",    {1,     1,     0.5f},  roofMaterials, 1, Form::Slope},
};

/// The maze generator scales these to its walls.
constexpr Block mazeWalls[] = {
    {"MazeWall100", "", {1, 1, 1}, wallMaterials},
    {"MazeWall075", "", {1, 1, 1}, wallMaterials},
    {"MazeWall050", "", {1, 1, 1}, wallMaterials},
    {"MazeWall025", "", {1, 1, 1}, wallMaterials},
};
// clang-format on

Model wedge(Vec3 size) {
    // Vec2(size) drops z, which becomes the depth of the extrusion. A size of 0.5 gives the
    // corners (-0.25, -0.25), (0.25, -0.25) and (-0.25, 0.25), so the upright face is at -x and
    // the height runs out at +x.
    const Vec2 half = Vec2(size) / 2.f;
    return extrusion({-half, {half.x, -half.y}, {-half.x, half.y}}, size.z);
}

Model slope(Vec3 size) {
    // These three corners outline the end at +x, and across carries each of them to -x. For a size
    // of (1, 0.5, 1) the slope climbs from y = -0.25 at z = -0.5 to y = 0.25 at z = 0.5.
    const Vec3 high = size / 2.f, low = -high;
    const Vec3 eaves(high.x, low.y, low.z), foot(high.x, low.y, high.z), across(-size.x, 0, 0);
    const auto side = [&](Vec3 from, Vec3 to) {
        return triangle(from, from + across, to + across) + triangle(from, to + across, to);
    };
    // The sloping face stays unpainted, while the back, the underside and both triangular ends get
    // oak. Together they close the solid.
    return side(eaves, high) +
           (side(high, foot) + side(foot, eaves) + triangle(eaves, high, foot).pairedX()).paint(paints::oak);
}

Model modelOf(const Block& block) {
    if (block.form == Form::Box) return box(block.size);
    return block.form == Form::Wedge ? wedge(block.size) : slope(block.size);
}

// Tells the grid which side has shrunk to an edge. A wedge has no face left at +x and a slope none
// at -z, so that plane is hidden and the top is the slanted one. The second pair of numbers is the
// first plus 4.
void describeSlant(QdItemGrid& grid, Form form) {
    constexpr int top = 1, right = 3, front = 4;
    const bool isWedge = form == Form::Wedge;
    grid.VertBoxMerge0 = {isWedge ? 1 : 3, 2};
    grid.VertBoxMerge1 = {isWedge ? 5 : 7, 6};
    grid.HidenPlane = isWedge ? right : front;
    grid.slantPlane = top;
}

// Slanted forms need exact collision, as a box would also fill the empty half above the slant.
void makeBlock(SceneObject& root, const Block& block) {
    constexpr float quarterMetreStep = 0.25f, largest = 4;
    const bool isBox = block.form == Form::Box;
    QdItem& item = makePlaceable(root, modelOf(block),
                                 {.collision = isBox ? Collision::Box : Collision::Exact,
                                  .materials = block.materials(),
                                  .firstMaterial = block.firstMaterial,
                                  .largestScale = largest});
    item.isScalePercent = false;  // even steps keep scaled blocks in line with the rest
    item.DeltaScale = quarterMetreStep;
    // Scaling runs from 0.5 to 4 in steps of 0.25.
    item.MinScale = 2 * quarterMetreStep;
    makeSnapping(root);
    // This must follow makeSnapping, because the grid component is dereferenced without a check.
    if (!isBox) describeSlant(*root.get<QdItemGrid>(), block.form);
}

MaterialPtr packedSand() {
    return printed("Sand", {192, 192}, 0xdcbc80, [](Canvas& canvas) {
        canvas.wash([](Vec2 uv) {
            // About seven ripples fit the height of the picture, and the clouds bend them. The
            // factor 192 in the line below matches the canvas, so the grain changes from pixel to
            // pixel.
            const float ripple = std::sin(2 * pi * (uv.y * 7 + 1.3f * clouds(uv, {3, 3}, 2)));
            return Color::hex(0xe0c088).shaded(0.93f + 0.04f * ripple + 0.14f * hash(int(uv.x * 192), int(uv.y * 192)));
        });
    });
}

void makeSandCube(SceneObject& root) {
    const Model cube = box(Vec3(1), 0.025f).edited([](Model::Vertex& vertex) {  // with its layers level on every side
        const Vec3 at = vertex.position + 0.5f;
        // Where the normal has no y part, v follows the height, which keeps the ripples level. Top
        // and bottom take v from z instead.
        vertex.uv = {vertex.normal.x != 0 ? at.z : at.x, vertex.normal.y != 0 ? at.z : at.y};
    });
    makePlaceable(root, cube.paint(packedSand()));
    makeSnapping(root);
    makeSolid(root, Substance::Earth);
}

// The lambda keeps a reference, so the block must outlive the catalogue entry. The static tables
// do, but a temporary would not.
ObjectDefinition definitionOf(const Block& block) {
    return {Qd_CategoryType::Material, block.key, block.collection,
            [&block](SceneObject& root) { makeBlock(root, block); }};
}

}  // namespace

void defineBlocks() {
    for (const Block& block : blocks) Catalogue::add(definitionOf(block));
    for (const Block& wall : mazeWalls) Catalogue::addUnlisted(definitionOf(wall));
    Catalogue::add({Qd_CategoryType::Material, "QdiCubeSand", "", makeSandCube});
}

}  // namespace taltrove::content
