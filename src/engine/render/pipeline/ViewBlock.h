#pragma once

namespace taltrove {

class DrawList;

/// Hands the list's viewer and lighting to all shaders; see shaders/View.glsl.
void setViewBlock(const DrawList& list, bool keepsBrightLight);

}  // namespace taltrove
