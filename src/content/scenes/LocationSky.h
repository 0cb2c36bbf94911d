#pragma once

namespace taltrove::content {

/// Adds a location's hour clock with its sun, moonlight and stars, and haze that hides the horizon at that distance.
void addSky(float viewDistance);

}  // namespace taltrove::content
