#pragma once

#include "engine/render/Assets.h"

/// The meshes and pictures that skies are made of. Meshes have a radius of 1.
namespace taltrove::content::skyShapes {

/// A new one each time, since the sky controller paints it. Its v runs from 0.1 at the horizon to 1.1 overhead.
MeshPtr dome();
/// A cap around its z axis, mapped as a flat layer and fading towards the rim.
MeshPtr cloudLayer();
MeshPtr stars();

TexturePtr cloudHeaps();
TexturePtr cloudVeils();
TexturePtr sunDisc();
TexturePtr glow();
TexturePtr moon();

}  // namespace taltrove::content::skyShapes
