/*
 * Turns the time of day and a fade into one exposure value.
 */
#include "showcase/daytime/ColorGradingProperties.h"

#include "showcase/Diagnostics.h"
#include "showcase/effects/ToneMapper.h"

namespace taltrove {

void ColorGradingProperties::onWake() {
    toneEffect = get<ToneMapper>();
    ObjectProperties::onWake();
}

void ColorGradingProperties::Run() {
    if (isEnabled()) UpdateTone(time);
}

void ColorGradingProperties::UpdateTone(float timeIn) {
    constexpr float whiteOut = 30, blackOut = 0;
    logIf(debugLogness, "ColorGrading UpdateTone: time:{} crossFade:{} :{}", timeIn, crossFade,
          toneEffect ? toneEffect->name() : "");
    if (!toneEffect) toneEffect = get<ToneMapper>();
    if (!exposure || !toneEffect) return;
    const float usual = blend(exposure2.x, exposure2.y, exposure->at(timeIn).r);
    // With `exposure2` at (1, 2) and a red of 0.5, the usual exposure is 1.5. A `crossFade` of
    // -0.5 then gives 15.75, halfway to 30, and 0.5 gives 0.75.
    toneEffect->exposure = blend(usual, crossFade < 0 ? whiteOut : blackOut, std::abs(crossFade));
}

}  // namespace taltrove
