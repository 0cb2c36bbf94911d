#pragma once

#include "content/kit/Widgets.h"

namespace taltrove::kit {

/// The faint disc in which the knob of an on-screen stick moves, centred on that share of a canvas in pixels.
inline Widget& stickRing(Canvas& canvas, Vec2 centre) {
    constexpr float size = 150;
    Widget& ring = widget(canvas, "Stick", {size, size, centre, (centre - 0.5f) * size});
    ring.surface = {theme::faded(theme::glass, 0.3f), size / 2, theme::faded(theme::white, 0.25f), 2};
    return ring;
}

}  // namespace taltrove::kit
