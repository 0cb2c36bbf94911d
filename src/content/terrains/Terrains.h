#pragma once

#include <string>

#include "engine/math/Math.h"

namespace taltrove {
class Terrain;
}

namespace taltrove::content {

/// Adds the ground of a location scene, on an object of the scene's name, with its water, woods and horizon.
Terrain& addTerrain(const std::string& name);

/// The height of its lakes or its sea; lower than anything where it has neither.
float waterLevel(const Terrain& terrain);

/// Where on the ground the builder of a new location starts, looking along z.
Vec3 startingPoint(const Terrain& terrain);

}  // namespace taltrove::content
