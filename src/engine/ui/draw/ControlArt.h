#pragma once

#include "engine/ui/draw/Painter.h"

/// The pieces that immediate and retained controls draw alike.
namespace taltrove::art {

enum class State { Idle, Hovered, Pressed };

constexpr State stateOf(bool isHovered, bool isPressed) {
    return isPressed ? State::Pressed : isHovered ? State::Hovered : State::Idle;
}

/// Lightens a hovered area and darkens a pressed one.
void highlight(Painter& painter, const Rect& rect, float radius, State state);

/// A sprite that answers the pointer by itself, without a surface behind it.
void pictureButton(Painter& painter, const Rect& rect, const Sprite& sprite, Color tint, State state);

/// `position` runs from 0 (off) to 1 (on).
void switchTrack(Painter& painter, const Rect& rect, float position, State state);

/// The thumb's centre runs from the left edge of `travel` to its right edge.
void slider(Painter& painter, const Rect& travel, float share, float thumbSize, State state);
float sliderShareAt(const Rect& travel, float x);

/// A bubble under `target`, or over it where the window ends.
void tooltip(Painter& painter, std::string_view text, const Rect& target, const Rect& window, float scale);

}  // namespace taltrove::art
