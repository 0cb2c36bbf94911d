#pragma once

#include <optional>

#include "engine/math/Math.h"

namespace taltrove {

class SaveReader;
class SaveWriter;
class Transform;

/// The nine fields that say where an object is in the world.
struct SavedPose {
    Vec3 position{0};
    Vec3 angles{0};
    Vec3 scale{1};

    /// Angles and scale lose their rounding noise, so that a file keeps its numbers however often it is saved, and
    /// position and scale are brought within `isPlausible`.
    static SavedPose of(const Transform& transform);
    /// None when a field is missing, is no number, or is not `isPlausible`.
    static std::optional<SavedPose> read(SaveReader& fields);

    /// Within the range in which drawing and physics still work.
    bool isPlausible() const;
    void write(SaveWriter& fields) const;
    /// Also hangs the object on the terrain.
    void applyTo(Transform& transform) const;
};

}  // namespace taltrove
