/*
 * Gathers viewer, light, fog and shadow lookup into one uniform block, uploads it at binding 0 and
 * binds the shadow map to go with it.
 */
#include "engine/render/pipeline/ViewBlock.h"

#include "engine/render/pipeline/DrawList.h"
#include "engine/render/pipeline/Shadows.h"

namespace taltrove {
namespace {

/// Member for member the block in shaders/View.glsl, which explains them.
struct ViewBlock {
    Mat4 toClip, fromClip;
    Vec4 eye, screen, wind;
    Vec4 towardsSun, sunEnergy, skyEnergy, horizonEnergy, groundEnergy;
    Vec4 zenith, fogColor, fogShape;
    Shadows::Lookup shadows;
};

gl::Object buffer{gl::Object::Kind::Buffer};

// As e^-x is 2^(-x · log2 e), the exponential modes store factors for a power of two, of the
// distance in x and of its square in y. Linear fog stores a slope and an offset: from 10 to 30
// they are -1/20 and 1.5, giving 1 at the start and 0 at the end. The least span avoids dividing
// by zero.
Vec4 shapeOf(const Fog& fog) {
    constexpr float log2e = std::numbers::log2e_v<float>;
    if (!fog.isOn) return {0, 0, 0, 1};
    if (fog.mode == FogMode::Exponential) return {-fog.density * log2e, 0, 0, 1};
    if (fog.mode == FogMode::ExponentialSquared) return {0, -fog.density * fog.density * log2e, 0, 1};
    const float span = std::max(fog.end - fog.start, 0.001f);
    return {0, 0, -1 / span, fog.end / span};
}

}  // namespace

void setViewBlock(const DrawList& list, bool keepsBrightLight) {
    const Viewer& viewer = list.viewer();
    const Lighting& light = list.lighting();
    // Mat3 drops the view's translation, so places go in measured from the eye. The shadow lookup
    // below is asked for from the same eye and must stay in step.
    const Mat4 toClip = viewer.projection * Mat4(Mat3(viewer.view));
    const bool hasShadows = light.shadowStrength > 0 && Shadows::current().isReady();
    const ViewBlock block{
        .toClip = toClip,
        .fromClip = inverse(toClip),
        .eye = {viewer.eye, keepsBrightLight ? 0 : 1},
        .screen = {viewer.pixels, 1.f / Vec2(viewer.pixels)},
        .wind = light.wind,
        .towardsSun = {light.towardsSun, hasShadows ? light.shadowStrength : 0},
        .sunEnergy = {light.sunEnergy, 0},
        .skyEnergy = {light.skyEnergy, 0},
        .horizonEnergy = {light.horizonEnergy, 0},
        .groundEnergy = {light.groundEnergy, 0},
        .zenith = light.zenith.rgba(),
        .fogColor = light.fog.color.rgba(),
        .fogShape = shapeOf(light.fog),
        .shadows = Shadows::current().lookupFrom(viewer.eye),
    };
    // This also binds the buffer to the general target, which glBufferData then fills, so it has
    // to come first.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, buffer.id());
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
    Shadows::current().bindMap(hasShadows);
}

}  // namespace taltrove
