/*
 * Turns an object's transform into nine numbers and back. On saving, of takes the pose and brings
 * it within limits, and write adds position, angles and scale in the order in which read expects
 * them. On loading, read refuses a pose outside the same limits, and applyTo sets it on the
 * object.
 */
#include "location/SavedPose.h"

#include "core/SaveString.h"
#include "engine/terrain/Terrain.h"
#include "play/QdCurPlaeyr.h"

namespace taltrove {
namespace {

constexpr float farthestPosition = 1e6f;
constexpr float largestScale = 1000;
constexpr float largestWalker = 10;  // a greater giant feels for so much ground that the game stalls
constexpr double angleGrain = 1e-4;
constexpr double scaleGrain = 1e-6;

// Works in double, since a float could not hold a large value divided by a grain this fine.
Vec3 rounded(Vec3 value, double grain) {
    return glm::round(glm::dvec3(value) / grain) * grain;
}

bool isWithin(Vec3 value, float limit) {
    // A NaN fails this comparison too, so it counts as outside the limit.
    return glm::all(glm::lessThanEqual(glm::abs(value), Vec3(limit)));
}

}  // namespace

SavedPose SavedPose::of(const Transform& transform) {
    const auto confined = [](Vec3 value, float limit) { return glm::clamp(value, Vec3(-limit), Vec3(limit)); };
    // Rounding comes before the wrap: an angle of -0.00001 becomes 0 and not 359.99999.
    return {confined(transform.position(), farthestPosition), glm::mod(rounded(transform.euler(), angleGrain), 360.f),
            confined(rounded(transform.worldScale(), scaleGrain), largestScale)};
}

std::optional<SavedPose> SavedPose::read(SaveReader& fields) {
    SavedPose pose;
    for (Vec3* part : {&pose.position, &pose.angles, &pose.scale})
        if (!fields.read(part->x, part->y, part->z)) return std::nullopt;
    return pose.isPlausible() ? std::optional(pose) : std::nullopt;
}

bool SavedPose::isPlausible() const {
    return isWithin(position, farthestPosition) && isWithin(scale, largestScale);
}

void SavedPose::write(SaveWriter& fields) const {
    for (Vec3 part : {position, angles, scale}) fields.add(part.x, part.y, part.z);
}

void SavedPose::applyTo(Transform& transform) const {
    // The parent is set first, so that the pose is applied under the parent the object keeps.
    if (const Terrain* terrain = Terrain::active()) transform.setParent(&terrain->transform());
    transform.setPose(position, fromEuler(angles));
    const bool isWalker = transform.object().get<QdCurPlaeyr>();
    transform.setLocalScale(isWalker ? glm::clamp(scale, -largestWalker, largestWalker) : scale);
}

}  // namespace taltrove
