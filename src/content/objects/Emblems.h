#pragma once

#include "content/kit/Canvas.h"

/// Small pictures for labels and signs. Each fills a circle of about `radius`.
namespace taltrove::content::emblems {

using Emblem = void (*)(kit::Canvas& canvas, Vec2 centre, float radius);

void grapes(kit::Canvas& canvas, Vec2 centre, float radius);
void drop(kit::Canvas& canvas, Vec2 centre, float radius);
void goldStar(kit::Canvas& canvas, Vec2 centre, float radius);
void olives(kit::Canvas& canvas, Vec2 centre, float radius);
void blossom(kit::Canvas& canvas, Vec2 centre, float radius);
void bubbles(kit::Canvas& canvas, Vec2 centre, float radius);
void lightning(kit::Canvas& canvas, Vec2 centre, float radius);
void fish(kit::Canvas& canvas, Vec2 centre, float radius);
void tomato(kit::Canvas& canvas, Vec2 centre, float radius);
void orange(kit::Canvas& canvas, Vec2 centre, float radius);
void cerealBowl(kit::Canvas& canvas, Vec2 centre, float radius);
void radiation(kit::Canvas& canvas, Vec2 centre, float radius);

/// Slanting black stripes across a band of a yellow ground.
void hazardStripes(kit::Canvas& canvas, Rect band, int count);

}  // namespace taltrove::content::emblems
