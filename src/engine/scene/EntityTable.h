#pragma once

#include <vector>

#include "engine/scene/Handle.h"

namespace taltrove {

/// One deep copy in the making. Every original is announced first; after `begin`, each copied entity takes the
/// identity set aside for it, and each copied handle to an original points to that identity.
class DeepCopy {
public:
    DeepCopy() = default;
    DeepCopy(const DeepCopy&) = delete;
    ~DeepCopy();

    void announce(const Entity& original);
    void begin() { detail::isCopyingEntities = true; }

private:
    std::vector<EntityId> originals;
};

}  // namespace taltrove
