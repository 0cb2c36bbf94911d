#pragma once

#include "content/objects/Families.h"

/// What plants are made of.
namespace taltrove::content {

/// A pale cut-out picture, which a plant's vertices colour. Those that have a stalk have it at the bottom.
enum class Leafage { Oval, Maple, Fine, Tufts, Twigs, Strands, Needles, Frond, Fern, Burdock, Blade };

MaterialPtr leafMaterial(Leafage leafage);

/// A long leaf that starts at the origin, rises at `pitch` degrees towards +z and droops by `droop` degrees.
struct ArchingLeaf {
    float length;
    float width;
    float pitch;
    float droop;
    int segments = 3;
    float fold = 0;  ///< How far its edges rise above its midrib, as a share of its width.

    /// Lit from above on both sides, as thin leaves appear to be.
    kit::Model model() const;
};

/// The colour of one leaf or clump: `color`, a little lighter, darker or yellower.
Color variedGreen(std::uint32_t color, kit::Dice& dice);

/// A model, and its cheaper form for the distance. Both use the same materials in the same order.
struct PlantForms {
    kit::Model near;
    kit::Model far;
};

/// Makes a template a tree that blocks the way only with its trunk, or with `trunkRadius` 0, a plant that the player
/// walks through.
void makePlant(SceneObject& root, const PlantForms& forms, float trunkRadius);

}  // namespace taltrove::content
