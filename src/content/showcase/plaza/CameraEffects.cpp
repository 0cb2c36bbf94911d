/*
 * Gives the plaza's camera a chain of image effects and lays a mirror of its own over the floor.
 * Tuning functions passed along with the effects set their numbers and switch some of them off.
 * What can be switched later is then noted in `plaza`: the two floor reflections in fields of
 * their own, the rest in a list for the keys and a list of blurs for the film. `addDirector` reads
 * the blurs, so this has to run first.
 */
#include "content/showcase/plaza/CameraEffects.h"

#include "content/kit/Canvas.h"
#include "content/kit/Noise.h"
#include "content/showcase/plaza/Surfaces.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "showcase/effects/AutoFocus.h"
#include "showcase/effects/ExposureEffect.h"
#include "showcase/effects/FilmicBloom.h"
#include "showcase/effects/FilmicDepthOfField.h"
#include "showcase/effects/FilmicVignette.h"
#include "showcase/effects/LensDistort.h"
#include "showcase/effects/MoBlur.h"
#include "showcase/effects/PlaneReflection.h"
#include "showcase/effects/ScreenSpaceReflection.h"
#include "showcase/effects/ToneMapper.h"

namespace taltrove::content::plaza {
namespace {

/// Dried drops and dust, which only show in a halo.
void drawLensDirt(kit::Canvas& canvas) {
    kit::Dice dice{11};
    for (int i = 0; i < 260; ++i) {
        // Lengths count in widths of the picture. It is 512 by 288 pixels, so its height is
        // 0.5625, and 0.57 just covers it. The braces also fix the order of the throws, x before
        // y.
        const Vec2 place{dice.between(0, 1), dice.between(0, 0.57f)};
        // The cube favours small drops: a throw of 0.5 gives 0.004 + 0.035 * 0.125, about 0.008 or
        // 4 pixels, while the largest possible is 0.039, about 20 pixels.
        const float radius = 0.004f + 0.035f * std::pow(dice.between(0, 1), 3.f);
        const Color sheen = Color::hsv(dice.between(0, 1), 0.2f, 1).withAlpha(dice.between(0.08f, 0.3f));
        canvas.disc(place, radius, sheen).ring(place, radius, 0.002f, sheen.withAlpha(sheen.a / 2));
    }
}

/// The floor's tiles stay as they are. The reflection gets an object of its own, which can be switched off, with an
/// unseen slab that tells it when the floor is in view.
SceneObject& addMirror(SceneObject& floor) {
    const MaterialPtr stone = marble();
    stone->shader = Shader::load("showcase/effects/shaders/Polished.glsl");
    SceneObject& mirror = floor.addChild("PlanarReflection");
    MeshRenderer::addTo(mirror, Mesh::box({2 * halfWidth, 0.01f, 2 * halfWidth}), {}).castsShadows = false;
    // The callback holds `stone` by reference, so it has to run before this function returns.
    mirror.add<PlaneReflection>([&](PlaneReflection& reflection) {
        reflection.explicitMaterials = {stone};
        // Without graphics the first test already decides, and `isSoftware` is not asked.
        if (!Graphics::isAvailable() || Graphics::isSoftware()) reflection.SetDownscale(1);
        reflection.farPlaneDistance = 90;
        reflection.clearColor = colors::clear;  // the sky comes from the stone's own sheen
        reflection.useDepth = true;
    });
    return mirror;
}

void tuneMotionBlur(MoBlur& blur) {
    // Both masks name the one layer on which `AgentMaker` puts the bodies of the agents. A mover
    // left on another layer is in neither mask.
    blur.dynamicRigidLayerMask = blur.dynamicSkinnedLayerMask = maskOf(moverLayer);
    blur.dynamicCullingDistance = 2 * halfWidth;
    blur.velocityScale = 2;
    blur.setEnabled(false);
}

void tuneDepthOfField(FilmicDepthOfField& lens) {
    lens.tweakMode = FilmicDepthOfField::TweakMode::Advanced;
    lens.FStops = 11;
    lens.FocusRange = lens.planeAt(0.6f);
    lens.NearRadius = 6;
    lens.FarRadius = 10;
    lens.BoostPoint = 1.1f;
    lens.NearBoostAmount = 0.2f;
    lens.FarBoostAmount = 1.2f;
    lens.setEnabled(false);
}

void tuneBloom(FilmicBloom& bloom) {
    bloom.Threshold = 1.15f;  // above sunlit stone
    bloom.Intensity = 1.2f;
    bloom.KernelSize = 55;
    bloom.SpreadAmount = 1.5f;
    bloom.SpreadKernelScale = 4.5f;
    bloom.DirtTexture =
        kit::drawnTexture({512, 288}, colors::black, drawLensDirt, {.repeats = false, .hasMips = false});
    bloom.Dirtiness = 0.45f;
}

void tuneExposure(ExposureEffect& brighter) {
    brighter.exposure = std::numbers::sqrt2_v<float>;  // twice the light
    brighter.setEnabled(false);
}

void tuneFilm(ToneMapper& film) {
    film.contrast = 0.18f;
    film.saturation = 1.06f;
}

void tuneVignette(FilmicVignette& vignette) {
    vignette.Radius = 0.55f;
    vignette.Darken = 0.4f;
    vignette.Desaturate = 0.25f;
}

void tuneWideAngle(LensDistort& lens) {
    lens.Amount = 42;
    lens.Scale = 1.13f;
    lens.ChromaticAberration = 0.7f;
    lens.setEnabled(false);
}

}  // namespace

void addCameraEffects(Plaza& plaza) {
    // They run in this order, which is the way of the light: scene, shutter, lens, film, print.
    SceneObject& camera = plaza.camera;
    plaza.planarReflection = addMirror(plaza.floor);
    plaza.screenReflection = camera.add<ScreenSpaceReflection>([](Component& effect) { effect.setEnabled(false); });
    auto& motionBlur = camera.add<MoBlur>(tuneMotionBlur);
    auto& depthOfField = camera.add<FilmicDepthOfField>(tuneDepthOfField);
    auto& bloom = camera.add<FilmicBloom>(tuneBloom);
    auto& exposure = camera.add<ExposureEffect>(tuneExposure);
    // Tone mapping and focusing have no switch, so no reference to them is kept.
    camera.add<ToneMapper>(tuneFilm);
    auto& vignette = camera.add<FilmicVignette>(tuneVignette);
    auto& wideAngle = camera.add<LensDistort>(tuneWideAngle);
    camera.add<AutoFocus>();

    // Both blurs start switched off but are listed all the same, because a key may have turned
    // them on by the time the film starts. `Reel` sorts out which ones count.
    plaza.blurs = {motionBlur, depthOfField};
    plaza.effectKeys = {
        {"Bloom", "Bloom", {bloom}},
        {"DepthOfField", "Depth of field", {depthOfField}},
        {"MotionBlur", "Motion blur", {motionBlur}},
        {"Vignette", "Vignette", {vignette}},
        {"LensDistortion", "Lens distortion", {wideAngle}},
        {"Exposure", "Exposure", {exposure}},
    };
}

}  // namespace taltrove::content::plaza
