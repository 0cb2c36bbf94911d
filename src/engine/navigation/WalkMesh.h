#pragma once

#include <DetourNavMesh.h>

#include <memory>

namespace taltrove {
class NavigationArea;
}

namespace taltrove::navigation {

/// Holds what Recast or Detour allocated, and frees it with their own function.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

using WalkMesh = Owned<dtNavMesh>;

/// From the solid colliders in the area that belong to no body or mover. None if they offer no footing.
WalkMesh buildWalkMesh(const NavigationArea& area);

}  // namespace taltrove::navigation
