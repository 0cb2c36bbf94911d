/*
 * Builds doors, a window and a chest, each with one part that swings about a hinge, and registers
 * them in the catalogue. The makers share one order: make the root placeable with its fixed frame
 * or body, add the moving part as a child whose origin lies on the hinge line, give it colliders,
 * then attach the usage component and the swing clip. The clip comes last because it is named
 * after the usage's `AnimName`. Since a part turns about its own origin, its model and its
 * colliders have to be offset from the hinge by the same amount.
 */
#include "content/objects/PlayObjects.h"

#include "content/kit/Shapes.h"
#include "content/materials/Materials.h"
#include "content/objects/Catalogue.h"
#include "content/objects/Families.h"
#include "content/objects/Placeable.h"
#include "content/objects/Usable.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "play/HingedUsage.h"

namespace taltrove::content {

using namespace kit;
using namespace kit::paints;

namespace {

// The width of the frame's members for doors and window alike. Leaf sizes are derived from it, so
// a leaf keeps filling its opening when it changes.
constexpr float jamb = 0.05f;
constexpr float frameDepth = 0.14f;
// `face`, the front surface on which the fittings sit, is half of this towards -z.
constexpr float leafDepth = 0.045f;

/// Eases `target` from rest to the given turn.
std::shared_ptr<AnimationClip> swingClip(const std::string& name, const std::string& target, Vec3 openEuler) {
    // Twelve steps give thirteen keys, as both ends are included; the last falls exactly on
    // `swingTime`.
    constexpr int steps = 12;
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    for (int step = 0; step <= steps; ++step) {
        const float share = static_cast<float>(step) / steps;
        // Keys are evenly spaced in time and the easing lies in the angles. Scaling the Euler turn
        // before converting it keeps each key on the same axis, since the turns used here have a
        // single non-zero component.
        clip->track(target).rotation.add(share * swingTime, fromEuler(openEuler * smoothProgress(0, 1, share)));
    }
    return clip;
}

// `Usage` must offer `closingSound`, `animObj` and, for the callers, `AnimName`. The root takes
// the solidity and the gesture, while `animObj` points at the part that moves.
template <class Usage>
Usage& makeHinged(SceneObject& root, SceneObject& movingPart, Substance substance) {
    makeSolid(root, substance);
    Usage& usage = makeUsable<Usage>(root, Gesture::Push, openingSound(substance));
    usage.closingSound = closingSound(substance);
    usage.animObj = movingPart;
    return usage;
}

/// Two posts and a lintel, about the origin.
Model portal(Vec2 size, float width, float depth) {
    // Taking the width off both dimensions and halving gives the centre lines of the members. For
    // a door of 1 by 2.25 with width 0.05 that is (0.475, 1.1), so the outer edges land on 0.5 and
    // 1.125.
    const Vec2 middle = (size - width) / 2.0f;
    // The posts run the full height and the lintel fits between them, from -0.45 to 0.45 in the
    // same example, so their ends do not overlap.
    return box({width, size.y, depth}, 0.006f).at(middle.x, 0, 0).pairedX() +
           beam({width - size.x / 2, middle.y, 0}, {size.x / 2 - width, middle.y, 0}, {depth, width}, 0.006f);
}

// Unlike `portal` this closes the bottom too. It also serves at other scales, for the sash, the
// port in the service door and the ribs of the vault door.
Model fullFrame(Vec2 size, float width, float depth) {
    const Vec2 middle = (size - width) / 2.0f;
    return box({width, size.y, depth}, 0.005f).at(middle.x, 0, 0).pairedX() +
           box({size.x - 2 * width, width, depth}, 0.005f).at(0, middle.y, 0).pairedY();
}

/// Places a frame that snaps like a block, and stays solid while its opening is free.
QdItem& makeFrame(SceneObject& root, const Model& frame) {
    QdItem& item = makePlaceable(root, frame);
    makeSnapping(root);
    // The collider reuses the mesh on the root's renderer, so `makePlaceable` has to come first.
    // That mesh holds the frame alone, as the leaf becomes a separate child later.
    addSubPart(root, "Frame").add<MeshCollider>().setMesh(root.get<MeshRenderer>()->mesh());
    return item;
}

/// Hangs a leaf, modelled about its middle, from its left edge.
SceneObject& hangLeaf(SceneObject& root, const Model& leaf, float width) {
    // The two shifts cancel out, so at rest the leaf stands where it was modelled. For a leaf 0.9
    // wide the hinge goes to x = -0.45 and the model moves 0.45 to the right of it.
    SceneObject& hinge = addSubPart(root, "Leaf", {-width / 2, 0, 0});
    show(hinge, leaf.at(width / 2, 0, 0));
    return hinge;
}

// Leaves. Fittings are modelled on the front, and mirrored to the back.

constexpr float face = -leafDepth / 2;

// The handle sits 0.09 in from the right edge, away from the hinge on the left, and the lever
// bends back towards the hinge. On a leaf 0.9 wide it starts at x = 0.36 and ends at 0.23.
Model leverHandle(Vec2 leaf, Paint paint) {
    const float x = leaf.x / 2 - 0.09f;
    const Model lever = tube(bent({{x, 0, face}, {x, 0, face - 0.05f}, {x - 0.13f, 0, face - 0.05f}}, 0.02f), 0.01f);
    return (lever + box({0.05f, 0.2f, 0.012f}, 0.004f).at(x, -0.04f, face)).paint(paint);
}

Model plankLeaf(Vec2 size) {
    // The strap starts at x = 0, so that moving it to the leaf's left edge makes it grow out of
    // the hinge side. Its four studs lie at 0.06, 0.21, 0.36 and 0.51.
    const Model strap =
        extrusion(
            {{0, -0.035f}, {0.5f, -0.018f}, {0.55f, -0.04f}, {0.63f, 0}, {0.55f, 0.04f}, {0.5f, 0.018f}, {0, 0.035f}},
            0.012f, 0.003f) +
        sphere(0.014f, 6).repeated(4, {0.15f, 0, 0}).at(0.06f, 0, -0.003f);
    const float x = size.x / 2 - 0.12f;
    const Model pull = torus(0.055f, 0.009f, 12).turnedX(90).at(x, -0.05f, face - 0.014f) +
                       cone(0.04f, 0.02f, 0.03f, 8).turnedX(-90).at(x, 0, face - 0.01f);
    // The board is left unpainted: doors with this leaf set `planks`, and `makeDoor` then gives
    // the leaf its material.
    return box({size, leafDepth}, 0.004f).projected() +
           (strap.at(-size.x / 2, 0.62f, face).pairedY() + pull).paint(iron).pairedZ();
}

Model bracedLeaf(Vec2 size) {
    const float x = size.x / 2 - 0.05f;
    const Model ledges = beam({-x, 0.72f, face}, {x, 0.72f, face}, {0.04f, 0.13f}, 0.006f).pairedY();
    // Turned by 27 degrees, the brace reaches about y = 0.69 either way. Its ends thus disappear
    // behind the ledges, which begin at 0.655 and stand out slightly further.
    const Model brace = box({0.11f, 1.5f, 0.036f}, 0.006f).turnedZ(-27).at(0, 0, face);
    return box({size, leafDepth}, 0.004f).projected() +
           ((ledges + brace).paint(oak) + leverHandle(size, brass)).pairedZ();
}

Model serviceLeaf(Vec2 size) {
    const Model port =
        fullFrame({0.34f, 0.46f}, 0.03f, 0.016f).paint(steel) + box({0.3f, 0.42f, 0.006f}).paint(gloss(0x27404f));
    const Model louvres = box({0.5f, 0.035f, 0.008f}).turnedX(35).repeated(5, {0, 0.05f, 0}).paint(iron);
    const Model kickPlate = box({size.x - 0.06f, 0.18f, 0.006f}).paint(steel);
    // The kick plate is 0.18 high, so a centre 0.12 above the leaf's bottom leaves a margin of
    // 0.03, equal to that at its sides.
    const Model fittings = port.at(0, 0.5f, face) + louvres.at(0, -0.62f, face) +
                           kickPlate.at(0, 0.12f - size.y / 2, face) + leverHandle(size, steel);
    return box({size, leafDepth}, 0.006f).paint(worn(0x5f7f96)) + fittings.pairedZ();
}

Model vaultLeaf(Vec2 size) {
    const Model ribs =
        fullFrame(size - 0.08f, 0.09f, 0.04f) + box({size.x - 0.2f, 0.09f, 0.036f}, 0.005f).at(0, 0.5f, 0).pairedY();
    // Nine rivets 0.27 apart span 2.16, hence the start at -1.08 to centre them.
    const Model rivets =
        sphere(0.017f, 6).repeated(9, {0, 0.27f, 0}).at(size.x / 2 - 0.085f, -1.08f, -0.018f).pairedX();
    const Model wheel = torus(0.2f, 0.018f, 16) + rod({0, 0, 0}, {0.2f, 0, 0}, 0.012f, 6).around(5) +
                        cylinder(0.04f, 0.1f, 8).at(0, 0.03f, 0);
    // Each slanted stripe covers 0.18 with its slope and follows the last at that distance. Six
    // reach from -0.54 to 0.54, just inside the yellow panel's 0.56.
    const Model stripe = polygon({{0, 0}, {0.09f, 0.2f}, {0.18f, 0.2f}, {0.09f, 0}}).repeated(6, {0.18f, 0, 0});
    const Model warning =
        box({1.12f, 0.2f, 0.006f}).paint(safetyYellow) + stripe.at(-0.54f, -0.1f, -0.005f).paint(rubber);
    const Model fittings = ribs.paint(worn(0x4d5850)) + rivets.paint(steel) +
                           wheel.turnedX(90).at(0.15f, -0.1f, -0.08f).paint(worn(0xb53a2c)) + warning.at(0, -0.85f, 0);
    return box({size, leafDepth}, 0.006f).paint(worn(0x69776b)) + fittings.at(0, 0, face).pairedZ();
}

// `size` is the outer size of the frame; the `leaf` function receives the smaller opening that
// `makeDoor` works out.
struct Door {
    const char* key;
    Vec2 size;
    Model (*leaf)(Vec2 size);
    Paint frame;
    std::optional<int> planks;  // which of the door materials it starts with; none for steel
};

// clang-format off
const Door doors[] = {
    {"QdiDoorPlank01", {1, 2.25f},   plankLeaf,   walnut,         0},
    {"QdiDoorPlank02", {1, 2.25f},   bracedLeaf,  oak,            1},
    {"MetalDoorSmall", {1, 2.25f},   serviceLeaf, worn(0x3f4b57), {}},
    {"MetalDoor",      {1.5f, 2.5f}, vaultLeaf,   worn(0x3a423d), {}},
};
// clang-format on

void makeDoor(SceneObject& root, const Door& door) {
    QdItem& item = makeFrame(root, portal(door.size, jamb, frameDepth).paint(door.frame));
    // Two posts come off the width but only the lintel off the height, as there is no sill: 1 by
    // 2.25 leaves 0.9 by 2.2.
    const Vec2 size = door.size - Vec2{2 * jamb, jamb};
    // Lowering the leaf by half a jamb sets its bottom level with the posts' feet and its top
    // against the lintel: from -1.125 to 1.075 in that example.
    SceneObject& leaf = hangLeaf(root, door.leaf(size).at(0, -jamb / 2, 0), size.x);
    // A plain slab stands in for the leaf and its fittings. It needs the same offsets as the
    // visible model to turn with it, and it starts disabled.
    leaf.add<MeshCollider>().setMesh(box({size, leafDepth}).at(size.x / 2, -jamb / 2, 0).mesh()).setEnabled(false);
    // This asks whether a material is set, not which: the first door uses index 0 and still counts
    // as wooden.
    if (door.planks) {
        item.matObject = leaf;
        item.MaterialList = doorMaterials();
        item.selectMaterial = *door.planks;
        leaf.get<Renderer>()->setMaterial(item.MaterialList.at(*door.planks));
    }
    const auto& usage = makeHinged<QdiDoUsageDoor01>(root, leaf, door.planks ? Substance::Wood : Substance::Metal);
    leaf.add<ClipPlayer>().add(swingClip(usage.AnimName, "", {0, -95, 0}));
}

void makeWindow(SceneObject& root) {
    constexpr Paint white = gloss(0xeeeae0);
    // A single value fills both components, giving 0.9 by 0.9. All four sides of this frame take
    // up room, so the sash needs no vertical shift as a door leaf does.
    const Vec2 sash{1 - 2 * jamb};
    makeFrame(root, fullFrame(Vec2{1}, jamb, frameDepth).paint(white));

    // The bars run 0.01 into the sash at each end, and their depths differ by 0.002 so that their
    // faces do not coincide where they cross.
    const Model bars =
        box({0.028f, sash.y - 0.1f, 0.03f}, 0.005f) + box({sash.x - 0.1f, 0.028f, 0.028f}, 0.005f).at(0, 0.12f, 0);
    const Model latch = box({0.016f, 0.11f, 0.03f}, 0.005f).at(sash.x / 2 - 0.03f, -0.03f, face - 0.012f).paint(brass);
    const Model pane = box({sash - 0.1f, 0.004f}).paint(glass(0xa9d4e8, 0.3f));
    SceneObject& leaf =
        hangLeaf(root, (fullFrame(sash, 0.06f, leafDepth) + bars).paint(white) + latch.pairedZ() + pane, sash.x);
    leaf.add<BoxCollider>().setSize({sash, leafDepth}).setCenter({sash.x / 2, 0, 0}).setEnabled(false);

    const auto& usage = makeHinged<QdiDoUsageWin02>(root, leaf, Substance::Wood);
    // The player sits on the root here, so the track finds the sash by its name; on a door the
    // player sits on the leaf itself.
    root.add<ClipPlayer>().add(swingClip(usage.AnimName, leaf.name, {0, -85, 0}));
}

const Vec3 chestSize{0.9f, 0.42f, 0.54f};
// Shared by body and lid, so that the iron bands line up when the chest is closed.
constexpr float chestBandX = 0.29f;

Model chestBody() {
    constexpr float wall = 0.035f;
    constexpr int courses = 3;
    const Vec3 half = chestSize / 2.0f;
    const float plank = chestSize.y / courses;
    // Front and back planks run the full length, and the side planks stop one wall short of the
    // corners to fit between them. Three courses of 0.14 make up the height of 0.42.
    const Model course =
        beam({-half.x, 0, half.z - wall / 2}, {half.x, 0, half.z - wall / 2}, {wall, plank}, 0.006f).pairedZ() +
        beam({half.x - wall / 2, 0, wall - half.z}, {half.x - wall / 2, 0, half.z - wall}, {wall, plank}, 0.006f)
            .pairedX();
    const Model boards = course.repeated(courses, {0, plank, 0}).on(0, 0, 0) +
                         box({chestSize.x - wall, wall, chestSize.z - wall}).on(0, 0.01f, 0);
    const Model bands = box({0.06f, chestSize.y, 0.012f}, 0.003f).on(chestBandX, 0, half.z) +
                        box({0.05f, chestSize.y, 0.05f}, 0.005f).on(half.x - 0.018f, 0, half.z - 0.018f);
    const Model handles = torus(0.055f, 0.009f, 10).turnedZ(90).at(half.x + 0.01f, 0.25f, 0).pairedX();
    const Model lock = box({0.12f, 0.13f, 0.02f}, 0.006f).paint(brass) +
                       box({0.016f, 0.045f, 0.004f}).at(0, -0.01f, -0.01f).paint(rubber);
    return boards.paint(wood(0x96602f)) + (bands.pairedX().pairedZ() + handles).paint(iron) +
           lock.at(0, chestSize.y - 0.08f, -half.z);
}

/// A barrel vault, about its hinge at the back.
Model chestLid() {
    // A half circle is extruded, turned to run along x and flattened to 0.7 of its height: a
    // radius of 0.27 rises about 0.19.
    const auto vault = [](float radius, float length) {
        return extrusion(arc({0, 0}, radius, 0, 180, 8), length, 0.004f).turnedY(90).scaled({1, 0.7f, 1});
    };
    const float radius = chestSize.z / 2;
    const Model band = vault(radius + 0.008f, 0.06f).at(0, -0.001f, 0);
    const Model bands = (band.at(chestBandX, 0, 0) + band.at(chestSize.x / 2 - 0.035f, 0, 0)).pairedX().paint(iron);
    const Model hasp = box({0.05f, 0.1f, 0.016f}, 0.005f).at(0, 0.01f, -radius - 0.012f).paint(brass);
    // Moving everything by -radius puts the back edge at z = 0, the line about which the lid
    // turns.
    return (vault(radius, chestSize.x).paint(wood(0xa66c37)) + bands + hasp).at(0, 0, -radius);
}

void makeChest(SceneObject& root) {
    // Exact collision keeps the hollow of the chest open, which a box round the body would fill.
    makePlaceable(root, chestBody(), {.collision = Collision::Exact});
    const Model vault = chestLid();
    SceneObject& lid = addSubPart(root, "Lid", {0, chestSize.y, chestSize.z / 2});
    lid.add<MeshCollider>().setMesh(show(lid, vault).mesh()).setEnabled(false);
    // The lid has two colliders, and only the mesh is switched off here. The box covers the bounds
    // of the closed lid.
    lid.add<BoxCollider>().fit(vault.bounds());

    const auto& usage = makeHinged<QdiDoUsageChest01>(root, lid, Substance::Wood);
    // The lid reaches from its hinge towards -z, so a positive turn about x lifts its front edge,
    // here 10 degrees past upright.
    root.add<ClipPlayer>().add(swingClip(usage.AnimName, lid.name, {100, 0, 0}));
}

}  // namespace

void defineHingedObjects() {
    // The callback keeps a reference to the row. That works because `doors` has static storage; a
    // table local to this function would be gone by the time an object is made.
    for (const Door& door : doors)
        Catalogue::add(
            {Qd_CategoryType::Material, door.key, "QdiDoorCol", [&door](SceneObject& root) { makeDoor(root, door); }});
    Catalogue::add({Qd_CategoryType::Material, "QdiWindow02", "", makeWindow});
    Catalogue::add({Qd_CategoryType::Object, "QdiChest01", "", makeChest});
}

}  // namespace taltrove::content
