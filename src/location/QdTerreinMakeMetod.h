#pragma once

namespace taltrove {

/// How the ground of a new location is generated.
enum class QdTerreinMakeMetod { plane, circle, PerlinNoise, diamond_square };

}  // namespace taltrove
