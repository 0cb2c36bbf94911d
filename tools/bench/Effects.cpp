// What each camera effect adds to a frame of the plaza: compare with "toneMapper", which every line below it includes.
#include "bench/Bench.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "showcase/effects/ExposureEffect.h"
#include "showcase/effects/FilmicBloom.h"
#include "showcase/effects/FilmicDepthOfField.h"
#include "showcase/effects/FilmicVignette.h"
#include "showcase/effects/LensDistort.h"
#include "showcase/effects/MoBlur.h"
#include "showcase/effects/PlaneReflection.h"
#include "showcase/effects/ScreenSpaceReflection.h"
#include "showcase/effects/ToneMapper.h"

namespace taltrove::bench {
namespace {

/// Keeps the camera swaying, so that the motion blur has work.
class Sway : public Component {
    // Odd and even frames turn by opposite amounts, so the view changes every frame but does not
    // drift away from the plaza.
    void onLateFrame() override { transform().turnLocal({0, Clock::frame() % 2 == 0 ? 1 : -1, 0}); }
};

template <class Effect>
void setAll(bool isEnabled) {
    for (Effect* effect : Scenes::findComponents<Effect>()) effect->setEnabled(isEnabled);
}

// Turns everything off first and then enables the listed effects, so the order matters.
// `PlaneReflection` is switched separately from `ImageEffect`. With an empty list nothing is
// enabled, which gives the "none" case.
template <class... Effects>
void only() {
    setAll<ImageEffect>(false);
    setAll<PlaneReflection>(false);
    (setAll<Effects>(true), ...);
}

// The shape is a template argument so that each variant is a plain function without parameters, as
// the table needs. The scene must contain the effect.
template <FilmicDepthOfField::ApertureShape shape>
void onlyDepthOfField() {
    only<ToneMapper, FilmicDepthOfField>();
    Scenes::findComponent<FilmicDepthOfField>()->Shape = shape;
}

void onlyMotionBlurWhileTurning() {
    only<ToneMapper, MoBlur>();
    Camera::main()->object().add<Sway>();
}

// Loads the plaza anew on each call, so neither a previous choice of effects nor an added `Sway`
// carries over.
void cameraEffect(benchmark::State& state, void (*choose)()) {
    Scenes::load("Plaza");
    game().engine.finishLoading();
    game().wait(1);
    choose();
    timeFrames(state, Engine::Draw::Yes);
}

using enum FilmicDepthOfField::ApertureShape;

const std::pair<std::string, void (*)()> choices[] = {
    {"none", only<>},
    {"toneMapper", only<ToneMapper>},
    {"exposure", only<ToneMapper, ExposureEffect>},
    {"vignette", only<ToneMapper, FilmicVignette>},
    {"lensDistortion", only<ToneMapper, LensDistort>},
    {"bloom", only<ToneMapper, FilmicBloom>},
    {"planarReflection", only<ToneMapper, PlaneReflection>},
    {"screenSpaceReflection", only<ToneMapper, ScreenSpaceReflection>},
    {"motionBlurAtRest", only<ToneMapper, MoBlur>},
    {"motionBlurTurning", onlyMotionBlurWhileTurning},
    {"depthOfFieldHexagon", onlyDepthOfField<Hexagon>},
    {"depthOfFieldOctagon", onlyDepthOfField<Octogon>},
    {"depthOfFieldCircle", onlyDepthOfField<Circle>},
    {"asThePlazaOpens", [] {}},
    {"all", only<ImageEffect, PlaneReflection>},
};

// Registers the table while static objects are initialised, before `main` runs the benchmarks. It
// must stay below `choices`, since objects in one source file are initialised in order. The entry
// "bloom" becomes "cameraEffect/bloom".
[[maybe_unused]] const bool isRegistered = [] {
    for (const auto& [name, choose] : choices)
        benchmark::RegisterBenchmark(("cameraEffect/" + name).c_str(), cameraEffect, choose)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MeasureProcessCPUTime();
    return true;
}();

}  // namespace
}  // namespace taltrove::bench
