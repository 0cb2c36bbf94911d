#pragma once

#include <vector>

#include "content/builtin/kit/Plot.h"

namespace taltrove::builtin {

/// Arms round a hub, each with a tray at its end. Returns the trays' tops.
std::vector<Plot> spokes(const Plot& hub, int count, float radius, look::Name colour, float tray = 0.8f);
/// Four arms with a bottle each, under a turning crown. It is 8 m across.
void bottleCarousel(const Plot& plot);
/// Three decks of four targets, which turn against each other. It is 10 m across.
void tieredCarousel(const Plot& plot);
/// Three cranks, each on the end of the one below, with a target on every pin. It sweeps 12 m.
void crankshaft(const Plot& plot, float degreesPerSecond = 14);

}  // namespace taltrove::builtin
