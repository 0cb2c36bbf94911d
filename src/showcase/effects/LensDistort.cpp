/*
 * Turns the lens settings into shader inputs and draws the picture once, with the pass that has
 * just the features needed.
 */
#include "showcase/effects/LensDistort.h"

#include "engine/render/RenderTarget.h"

namespace taltrove {
namespace {

constexpr float degreesPerAmount = 1.6f;
constexpr float widestLens = 160;

/// A pass is the sum of what it does.
enum Feature { undistorts = 1, oversamples = 2, splitsColors = 4 };

}  // namespace

void LensDistort::rework(const RenderTargetPtr& source, const RenderTargetPtr& destination) {
    const bool isInverse = tweakMode == Mode::Undistort;
    // An amount of 50 gives 80 degrees. The lower bound keeps 1 / angle finite, and the upper one
    // keeps half the angle at 80 degrees, where the tangent is still moderate.
    const float angle = radians(std::min(widestLens, std::max(Amount, 1.f) * degreesPerAmount));
    inputs().set("_CenterScale", Vec4(CenterX * 2 - 1, CenterY * 2 - 1, AmountX, AmountY));
    inputs().set("_Amount", Vec4(isInverse ? 1 / angle : angle, 2 * std::tan(angle / 2), 1 / awayFromZero(Scale), 0));
    inputs().set("_ChromaticAberration", ChromaticAberration * 2);
    // Undistorting with split colours, for example, is pass 1 + 4 = 5.
    const int pass = isInverse * undistorts + OverSampling * oversamples + (ChromaticAberration != 0) * splitsColors;
    drawPass(pass, source, destination);
}

}  // namespace taltrove
