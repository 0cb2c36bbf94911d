#pragma once

#include "content/kit/Widgets.h"

namespace taltrove::kit {

/// Lays out a canvas in pixels in units of the standard on-screen button, whose size follows the screen.
class TouchLayout : public Component {
public:
    /// Centres the widget that many buttons to the right of and below `point`, a share of the window.
    void put(Widget& widget, Vec2 point, Vec2 buttonsAway, float buttonsWide = 1);
    /// The faint disc in which the knob of a stick moves.
    Widget& addStickRing(Vec2 point);

private:
    struct Entry {
        Handle<Widget> widget;
        Vec2 buttonsAway;
        float buttonsWide;

        void arrange() const;
    };

    void onLateFrame() override;

    std::vector<Entry> entries;
};

}  // namespace taltrove::kit
