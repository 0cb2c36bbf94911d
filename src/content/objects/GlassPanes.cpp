/*
 * Registers breakable glass panes, both upright and level. A pane is modelled upright in the xy
 * plane and then tilted; the sheet given to the breaking component repeats that size and tilt, so
 * the two must change together.
 */
#include "content/objects/PlayObjects.h"

#include "content/kit/Shapes.h"
#include "content/materials/Materials.h"
#include "content/objects/Catalogue.h"
#include "content/objects/Families.h"
#include "content/objects/Placeable.h"
#include "content/objects/Usable.h"
#include "play/FW_GlassBreak.h"
#include "play/QdItemDisruption.h"

namespace taltrove::content {

namespace {

constexpr float thickness = 0.02f;
constexpr float cellsPerMetre = 4;

struct Pane {
    const char* key;
    Vec2 size;
    bool isLevel;
};

// clang-format off
const Pane panes[] = {
    {"QdWallGlass",           {1, 1},    false},
    {"QdWallGlassGor100x100", {1, 1},    true},
    {"QdWallGlassVer100x50",  {1, 0.5f}, false},
    {"QdWallGlassVer50x100",  {0.5f, 1}, false},
    {"QdWallGlassGor100x50",  {1, 0.5f}, true},
};
// clang-format on

/// Clear glass is known by its green edges.
kit::Model groundEdges(Vec2 size) {
    constexpr float width = 0.012f;
    const Vec2 middle = (size - width) / 2.0f;
    const kit::Model level = kit::box({size.x, width, thickness}).at(0, middle.y, 0).pairedY();
    // The uprights are shorter by two strip widths, so they meet the level strips at the corners
    // without overlapping.
    const kit::Model upright = kit::box({width, size.y - 2 * width, thickness}).at(middle.x, 0, 0).pairedX();
    return (level + upright).paint(kit::gloss(0x8fc9c0));
}

void makePane(SceneObject& root, const Pane& pane) {
    const float tilt = pane.isLevel ? 90 : 0;
    // Slightly smaller and thinner than the edges, so that no face of the glass coincides with one
    // of theirs.
    const kit::Model glass = kit::box({pane.size - 0.004f, thickness * 0.8f});
    makePlaceable(root, (glass + groundEdges(pane.size)).turnedX(tilt), {.materials = glassMaterials()});
    makeSnapping(root);
    makeSolid(root, Substance::Glass);

    FW_GlassBreak& breaking = makeUsable<FW_GlassBreak>(root, Gesture::Push, nullptr);
    breaking.sheet = composeMatrix(Vec3{0}, fromEuler(tilt, 0, 0), Vec3{pane.size, 1});
    // Four cells per metre give pieces of 25 cm: a pane of 1 by 0.5 m breaks into 4 by 2.
    breaking.partsX = roundToInt(pane.size.x * cellsPerMetre);
    breaking.partsY = roundToInt(pane.size.y * cellsPerMetre);
    breaking.destroyPhysicsTime = 4;
    breaking.destroySplintersTime = 6;
    breaking.breakingSound = paneSound();
    // Needs the AudioSource to be on the root by now, so it has to follow the steps above.
    root.get<AudioSource>()->nearDistance = 12;

    QdItemDisruption& effect = root.add<QdItemDisruption>();
    effect.DisruptionType = QdItemDisruptionType::GlassBreak;
    effect.isInfoRefere = effect.isInfoRefereOnDelete = false;
}

}  // namespace

void defineGlassPanes() {
    // The reference captured here is to an element of the static table, not to the loop variable,
    // so it stays valid after the loop.
    for (const Pane& pane : panes)
        Catalogue::add({Qd_CategoryType::Material, pane.key, "QdWallGlassCol",
                        [&pane](SceneObject& root) { makePane(root, pane); }});
}

}  // namespace taltrove::content
