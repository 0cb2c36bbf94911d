/*
 * Rates a hit by the logarithm of the squared ratio of distance to target measure, plus a little
 * for the distance itself.
 */
#include "play/HitScore.h"

#include <algorithm>
#include <cmath>

#include "core/QdGlbOptions.h"

namespace taltrove {

namespace {

constexpr double difficultyBase = 1.6;
constexpr float pointsPerMetre = 0.01f;
constexpr float easyShotPoints = 18;
constexpr float zoomRelief = 0.8f;

}  // namespace

int scoreOfHit(float distance, float measure, float zoom, float bonus) {
    // The logarithm of zero has no finite value.
    if (distance == 0) return 0;
    if (zoom > 1) distance /= static_cast<float>(std::log2(double{zoom})) * zoomRelief;
    const float ratio = distance / measure;
    const auto difficulty = static_cast<float>(std::log(double{ratio * ratio}) / std::log(difficultyBase));
    // At 100 m, with measure, zoom and bonus of 1, this is 19.6 + 1 - 18 = 2.6, so 3 points.
    const float points = (difficulty + pointsPerMetre * distance - easyShotPoints) * bonus;
    return std::clamp(roundToInt(points), 0, QdGlbOptions::maxScopeForOneTarget);
}

float measureOfTarget(Vec3 size, float divider) {
    return std::min((size.x + size.z) / (2 * divider), size.y);
}

}  // namespace taltrove
