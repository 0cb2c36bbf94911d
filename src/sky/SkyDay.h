#pragma once

#include "sky/SkySettings.h"

/// What the parts of the sky controller share.
namespace taltrove::sky {

inline constexpr int hourInMinutes = 60;
inline constexpr int dayInMinutes = 24 * hourInMinutes;

// When each phase starts, in minutes of the day
inline constexpr int sunRiseTimeIM = 7 * hourInMinutes + 45, dayTimeIM = 8 * hourInMinutes + 30;
inline constexpr int sunSetTimeIM = 20 * hourInMinutes + 45, nightTimeIM = 21 * hourInMinutes + 30;
inline constexpr EachPhase<int> phaseStarts{sunRiseTimeIM, dayTimeIM, sunSetTimeIM, nightTimeIM};

Phase phaseAt(int minuteOfDay);
void drawTemperature(Season season, Phase phase);

/// One physics step's worth of the way to `target`, for the object's own material. Nothing happens for a missing
/// object.
void approachTint(const Handle<SceneObject>& object, const Color& target, float blendTime);

}  // namespace taltrove::sky
