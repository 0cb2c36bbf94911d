#pragma once

#include "content/builtin/kit/Scenery.h"

/// Speeds are degrees a second; a negative one turns the other way.
namespace taltrove::builtin {

/// A carousel cube. Returns its top, where all that is built turns with it.
Plot spinner(const Plot& plot, float speed);
/// Four arms, with one of the things at the end of each, in turn. Returns their middle, which turns with them.
Plot fourArms(const Plot& hub, float reach, Keys things, float scale);

/// Four things going round at chest height, 2 m from the middle.
void carousel(const Plot& plot, Keys things, float speed = 30, float scale = 1.6f);
/// Three tiers of four, the middle one going the other way: bottles, tins and stars. 5 m high.
void tieredCarousel(const Plot& plot, float speed = 20);
/// Three cubes, each on a crank of the one below, with a gem on each crank's other end and two on the top.
void crankshaftCarousel(const Plot& plot, float speed = 20);

}  // namespace taltrove::builtin
