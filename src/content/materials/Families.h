#pragma once

#include <functional>
#include <string>

#include "content/kit/Canvas.h"
#include "content/kit/Noise.h"
#include "engine/render/Material.h"

/// What the files that define materials have in common.
namespace taltrove::content {

enum class MaterialFamily { Wall, Tile, Roof, Colour, Rust, Glass, Door, Target, Apple };

/// Appends a material to its family's list. It is made on first use, and given its name.
void defineMaterial(MaterialFamily family, const std::string& name, std::function<MaterialPtr()> recipe);

/// A pattern that repeats every `metres`, however the object is scaled.
MaterialPtr laidInMetres(Mapping mapping, float metres, float gloss, TexturePtr pattern);

/// The brightness of a patch whose rim, `width` wide, catches light from above and throws shade below.
float relief(const kit::Patch& patch, float joint, float width);

void defineMasonry();
void defineTiles();
void defineRoofing();
void defineCoatings();
void defineGlass();
void defineTargetSheets();

}  // namespace taltrove::content
