#pragma once

#include <cstdint>

namespace taltrove {

/// Sorts objects for rays, collisions, cameras and lights. There are 32; the game names those it adds.
using Layer = int;
using LayerMask = std::uint32_t;

constexpr LayerMask maskOf(auto... layer) {
    return ((LayerMask{1} << (layer & 31)) | ...);
}

namespace layers {
inline constexpr int count = 32;
inline constexpr Layer standard = 0;
inline constexpr Layer noRays = 2;
inline constexpr Layer water = 4;
inline constexpr Layer bullets = 28;
inline constexpr Layer splinters = 29;
inline constexpr Layer fragments = 30;

inline constexpr LayerMask all = ~LayerMask{0};
/// What a ray sees unless it asks for something else.
inline constexpr LayerMask seenByRays = all & ~maskOf(noRays, bullets, splinters, fragments);
}  // namespace layers

}  // namespace taltrove
