#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Assets.h"

/// The materials that players choose between. Files store a choice as an index, so a list's order never changes.
namespace taltrove::content {

void defineMaterials();

/// By the name that the dictionaries know it by, such as "QdiMatBrick01"; none for an unknown name.
MaterialPtr material(std::string_view name);
std::vector<std::string> materialNames();

/// Bricks, plaster and rock, laid on in metres.
std::vector<MaterialPtr> wallMaterials();
std::vector<MaterialPtr> tileMaterials();
std::vector<MaterialPtr> roofMaterials();
/// Plain and metallic colours.
std::vector<MaterialPtr> colourMaterials();
std::vector<MaterialPtr> glassMaterials();
/// A whole leaf of upright planks for texture coordinates from 0 to 1.
std::vector<MaterialPtr> doorMaterials();
/// A whole square sheet for texture coordinates from 0 to 1, with the bull's eye in the middle.
std::vector<MaterialPtr> targetMaterials();
std::vector<MaterialPtr> appleMaterials();

}  // namespace taltrove::content
