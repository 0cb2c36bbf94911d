#pragma once

#include "engine/input/Input.h"

namespace taltrove {

/// A finger's speed in units of the touch sensitivity. Zero while it rests, and in a frame that took no time.
Vec2 dragOf(const Touch& touch);

/// How far two fingers spread in this frame, in units of the touch sensitivity.
float pinchOf(const Touch& first, const Touch& second);

}  // namespace taltrove
