#pragma once

#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

namespace taltrove {

/// Shows a sprite, as large as fits without distortion, over its surface.
class Image : public Widget {
public:
    SpritePtr sprite;
    Color tint = theme::white;
    bool isStretched = false;  ///< A texture covers the whole widget, whatever its proportions.

protected:
    void paint(Painter& painter) override;
};

}  // namespace taltrove
