// Thin wall panels, all 2 m wide and 3 m high.

#include "content/objects/Families.h"
#include "content/objects/Usable.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace taltrove::content {
namespace {

using namespace kit;
using namespace kit::paints;

constexpr float width = 2, height = 3, thickness = 0.1f;

/// A sheet with ribs that run along its height.
Model corrugated(Vec2 size, int ribs) {
    return surface(4 * ribs, 1,
                   [&](float u, float v) {
                       // There are four columns of points to a rib. Columns 0 to 3 give remainders
                       // 1, 2, 3 and 0, so 1 and 2 are raised towards the front. Rounding keeps a
                       // small error in u from slipping to the column before.
                       const bool isRaised = (int(std::round(u * float(4 * ribs))) + 1) % 4 >= 2;
                       return Vec3((u - 0.5f) * size.x, (v - 0.5f) * size.y, isRaised ? -0.025f : 0.025f);
                   })
        .fitted({0, 0, size.x, size.y})
        .faceted()
        .twoSided()
        .edited([](Model::Vertex& vertex) {
            // A face is in a groove when it looks back across the sheet's middle plane, which
            // works from either side. The ends of a flank lie on opposite sides of that plane, so
            // its shade runs from 0.68 to 1.
            const bool isFlank = std::abs(vertex.normal.x) > 0.1f, isGroove = vertex.position.z * vertex.normal.z < 0;
            vertex.color = Color::grey(isGroove ? (isFlank ? 0.68f : 0.84f) : 1);
        });
}

Model framed(const Model& sheet, Paint frame) {
    constexpr float edge = 0.06f;
    const Model rails = box({width, edge, thickness}).at(0, (height - edge) / 2, 0).pairedY();
    // Stiles are half as wide as the rails, 3 cm, so that two panels side by side show a full 6 cm
    // between them.
    const Model stiles = box({edge / 2, height - 2 * edge, thickness}).at(width / 2 - edge / 4, 0, 0).pairedX();
    return sheet + (rails + stiles).paint(frame);
}

Model stonePanel() {
    // The slabs leave joints of 2 cm, through which the thinner backing shows 1.5 cm deep.
    const Model slabs =
        box({0.98f, 0.73f, thickness}, 0.012f).at(0.5f, -1.125f, 0).pairedX().repeated(4, {0, 0.75f, 0});
    // One tone for each slab. Adding 2 keeps the row positive: y = -0.4 gives 1 and y = 0.4 gives
    // 2, whereas plain truncation would make both 0.
    const auto tone = [](Vec3 point) { return 0.88f + 0.14f * hash(point.x > 0, int(point.y / 0.75f + 2)); };
    return slabs.shaded(tone).paint(stone(0xe48c44)) + box({width, height, 0.07f}).paint(stone(0x8c6444));
}

/// Level boards over a part of the panel, cut to the same courses all over it.
Model boarding(Rect area) {
    constexpr float course = 0.2f, gap = 0.006f;
    // A dark core that shows through the gaps; the boards stand 7 mm in front of it on either
    // face.
    Model boards = slab(Vec3(area.min(), -0.025f), Vec3(area.max(), 0.025f)).shaded([](Vec3) { return 0.45f; });
    // Adding a half rounds to 15 courses, so that an error in 3 / 0.2 cannot drop the top one.
    for (int row = 0; row < int(height / course + 0.5f); ++row) {
        // Rows count from the foot of the panel, not of the area, so boards on either side of an
        // opening line up. Row 4 spans 0.806 to 0.994 and is cut at 0.92 below the window.
        const Rect board = Rect{area.x, float(row) * course + gap, area.width, course - 2 * gap}.clippedTo(area);
        if (board.isEmpty()) continue;
        // Vertices are still relative to the board's middle here. Adding its centre to the texture
        // coordinate lets the grain run on across areas in the same row, while the row's hash
        // makes neighbouring courses differ.
        boards += polygon(rectangle(board.size()))
                      .edited([&](Model::Vertex& vertex) {
                          vertex.uv =
                              Vec2(vertex.position.y + hash(row), vertex.position.x + board.center().x + 3 * hash(row));
                          vertex.color = Color::grey(0.84f + 0.18f * hash(row, 1));
                      })
                      .at(Vec3(board.center(), -0.032f))
                      .pairedZ();
    }
    return boards.paint(wood(0xbc9868));
}

Model timber(Vec2 from, Vec2 to) {
    return slab(Vec3(from, -thickness / 2), Vec3(to, thickness / 2)).paint(wood(0x846244));
}

constexpr float trim = 0.08f;
constexpr float jamb = 0.5f;  // from the middle of an opening

Model posts() {
    return timber({width / 2 - trim, 0}, {width / 2, height}).pairedX() +
           timber({trim - width / 2, height - trim}, {width / 2 - trim, height});
}

Model woodWall() {
    return boarding({trim - width / 2, 0, width - 2 * trim, height - trim}) + posts();
}

/// A wooden wall with an opening 1 m wide in its middle.
Model openWoodWall(float sill, float lintel) {
    // What remains between the opening's frame and the outer post: 1 - 0.5 - 0.16 = 0.34 m.
    constexpr float side = width / 2 - jamb - 2 * trim;
    // The frame lies outside the opening: the window, from 1 to 2, takes timber from 0.92 to 2.08.
    // A door's sill of 0 is held at 0, so nothing goes below the ground.
    const float below = std::max(sill - trim, 0.f), above = lintel + trim;
    Model wall = posts() + boarding({jamb + trim, 0, side, height - trim}).pairedX() +
                 boarding({-jamb - trim, above, 2 * (jamb + trim), height - trim - above}) +
                 timber({jamb, below}, {jamb + trim, above}).pairedX() + timber({-jamb, lintel}, {jamb, above});
    if (sill > 0) wall += boarding({-jamb - trim, 0, 2 * (jamb + trim), below}) + timber({-jamb, below}, {jamb, sill});
    return wall;
}

// Sheets reach 0.99 m to either side while the stiles begin at 0.97, so the frame hides their
// edges.
constexpr Vec2 sheetSize(width - 0.02f, height - 0.02f);

constexpr Prop panels[] = {
    {"Qd_WallGreenMetal", [] { return framed(corrugated(sheetSize, 6).paint(worn(0x4c8460)), worn(0x345c44)); },
     Substance::Metal},
    {"Qd_WallOrangeStone", stonePanel, Substance::Stone},
    {"Qd_WallWhiteMetal", [] { return framed(corrugated(sheetSize, 8).paint(worn(0xe4e6e6)), worn(0x98a0a8)); },
     Substance::Metal},
    {"Qd_WallWhiteMetalHorizontal",
     [] {
         // Width and height are swapped beforehand because the quarter turn swaps them back.
         return framed(corrugated({sheetSize.y, sheetSize.x}, 10).turnedZ(90).paint(worn(0xe4e6e6)), worn(0x98a0a8));
     },
     Substance::Metal},
    {"WoodWall", woodWall, Substance::Wood},
};

void makeWall(SceneObject& root, Substance substance) {
    makeSolidAndSnapping(root, substance);
    root.get<MeshRenderer>()->mesh()->keepsDetail = true;  // a coarser form would leave gaps between panels
}

struct OpenWall {
    const char* key;
    float sill, lintel;
};

constexpr OpenWall openWalls[] = {{"WoodWallDoor", 0, 2.25f}, {"WoodWallWindow", 1, 2}};

/// Gives the builder faces to snap to inside an opening, so that a door or a window aimed at its rim fills it.
void lineOpening(QdItem& wall, Rect opening) {
    constexpr float sheet = 0.01f, proud = 0.001f;  // an aim must meet the lining before the wall
    for (const Vec2 side : {Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, -1}, Vec2{0, 1}}) {
        // Puts each lining in the wall with 1 mm showing in the opening. For the window, the left
        // one is centred at x = -0.504 and ends at -0.499.
        const Vec2 centre = opening.center() + side * (opening.size() / 2.f + sheet / 2 - proud);
        // Thin along the side's own axis and as long as the opening along the other: 0.01 by 1 for
        // the window's left side.
        const Vec2 size = glm::mix(opening.size(), Vec2{sheet}, glm::abs(side));
        SceneObject& lining = addSubPart(wall.object(), "Lining", Vec3{centre, 0});
        // Stays 1 mm behind the wall's faces, so an aim at the front still meets the wall first.
        lining.add<BoxCollider>().setSize({size, thickness - 2 * proud});
        makeSnapping(lining);
        wall.NavigationEditObjects.emplace_back(lining);
    }
}

void makeOpenWall(SceneObject& root, const OpenWall& wall) {
    // A box collider would block the opening. This path does not recentre the model as addTable
    // does, so openWoodWall has to be built from y = 0 upwards, which also lets the sill and
    // lintel heights serve for the lining.
    QdItem& item = makePlaceable(root, openWoodWall(wall.sill, wall.lintel), {.collision = Collision::Exact});
    makeWall(root, Substance::Wood);
    lineOpening(item, {-jamb, wall.sill, 2 * jamb, wall.lintel - wall.sill});
}

}  // namespace

void definePanels() {
    constexpr const char* collection = "Qd_WallPanelCol";
    addTable(Qd_CategoryType::Material, collection, panels, makeWall);
    for (const OpenWall& wall : openWalls)
        Catalogue::add({Qd_CategoryType::Material, wall.key, collection,
                        [&wall](SceneObject& root) { makeOpenWall(root, wall); }});
}

}  // namespace taltrove::content
