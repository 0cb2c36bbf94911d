#pragma once

#include "sky/SkySettings.h"

/// What the parts of the sky controller share.
namespace taltrove::sky {

inline constexpr int minutesInHour = 60;
inline constexpr int minutesInDay = 24 * minutesInHour;

/// In minutes of the day: 7:45, 8:30, 20:45 and 21:30.
inline constexpr EachPhase<int> phaseStarts{465, 510, 1245, 1290};

Phase phaseAt(int minuteOfDay);
void drawTemperature(Season season, Phase phase);

/// One physics step's worth of the way to `target`, for the object's own material. Nothing happens for a missing object.
void approachTint(const Handle<SceneObject>& object, const Color& target, float blendTime);

}  // namespace taltrove::sky
