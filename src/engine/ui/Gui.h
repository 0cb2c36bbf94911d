#pragma once

#include <string>

#include "engine/math/Shapes.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Style.h"

namespace taltrove {

/// What an immediate control shows: a text, or a picture with a tool tip.
struct GuiContent {
    std::string text;
    SpritePtr image;
    std::string tooltip;

    GuiContent() = default;
    GuiContent(const char* caption) : text(caption) {}
    GuiContent(std::string caption) : text(std::move(caption)) {}
    GuiContent(SpritePtr picture, std::string tip = {}) : image(std::move(picture)), tooltip(std::move(tip)) {}
};

/// The look of an immediate control, in pixels. As it is made it draws the bare content, which suits picture buttons.
struct GuiStyle {
    TextStyle text{.size = 18, .align = anchor::centre, .hasShadow = true};
    Surface surface{};
    Insets padding{};
    float fixedWidth = 0;  ///< Of a slider's thumb or a scroll bar; 0 leaves it to the theme.
    float fixedHeight = 0;
};

/// A style for each kind of immediate control, in the theme's look as it is made.
struct GuiSkin {
    GuiSkin();

    GuiStyle label, box, button, toggle;
    GuiStyle slider, sliderThumb;
    GuiStyle scrollBar, scrollThumb;
};

/// Immediate controls, for use inside `onGui`, which runs once in each frame. Rectangles are pixels from the top left.
/// Later controls lie on top. A control is told from the others by its rectangle.
class Gui {
public:
    /// Labels let presses through; boxes and all other controls keep them from the world.
    static void label(const Rect& rect, const GuiContent& content, const GuiStyle& style);
    static void box(const Rect& rect, const GuiContent& content, const GuiStyle& style);
    /// True in the frame in which it is clicked. A picture without a surface reacts only where the picture is.
    static bool button(const Rect& rect, const GuiContent& content, const GuiStyle& style);
    /// These two return the value as the player left it.
    static bool toggle(const Rect& rect, bool isOn, const GuiContent& content, const GuiStyle& style);
    static float slider(const Rect& rect, float value, float minimum, float maximum, const GuiSkin& skin,
                        const std::string& tooltip = {});

    /// The tool tip of the immediate control under the pointer or a finger; "" when there is none.
    static const std::string& tooltip();

    /// While it lives, controls are placed on a sheet of the given height that scrolls inside `viewport`.
    class ScrollView {
    public:
        ScrollView(const Rect& viewport, Vec2& position, float contentHeight, const GuiSkin& skin);
        ScrollView(const ScrollView&) = delete;
        ~ScrollView();
    };

    /// While it lives, controls lie over the whole interface; everything else, the keys too, is out of reach.
    class Modal {
    public:
        explicit Modal(Color veil = theme::scrim);
        Modal(const Modal&) = delete;
        ~Modal();

        bool wasClickedOutside() const;
        bool wasEscapePressed() const;
        bool wasEnterPressed() const;
    };
};

}  // namespace taltrove
