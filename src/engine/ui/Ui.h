#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Shapes.h"

namespace taltrove {

/// The interface as a whole: its steps in the frame, and what tools may read of it.
class Ui {
public:
    /// Before the frame steps: hands presses and keys to the controls, and tells `Input` which ones those own.
    static void dispatchInput();
    /// Runs the `onGui` hooks and records their controls. Needs no GL.
    static void runGuiPass();
    /// Draws widgets, immediate controls and tool tips over the bound framebuffer.
    /// Unless `isComplete`, pictures that are slow to make may appear a few frames late.
    static void draw(bool isComplete = false);
    /// Forgets all state and frees the GL objects; call it while the context is still there.
    static void release();

    struct Control {
        std::string caption;
        std::string tooltip;
        std::string name;          ///< Of a widget's object; "" for an immediate control.
        Rect rect{};               ///< The part in view, in pixels from the top left.
        Vec2 point{0, 0};          ///< A place in `rect` where a press reaches the control.
        bool isReachable = false;  ///< False when it is disabled, or covered by a dialog or another control.

        /// Whether the text is its caption, the first line of that, its tool tip or its name.
        bool isCalled(std::string_view text) const;
    };

    /// How to get at a control that is scrolled out of view.
    struct ScrollHint {
        Vec2 point{0, 0};  ///< Put the pointer here (pixels from the top left)...
        int notches = 0;   ///< ...and turn the wheel by this; positive is up.
    };

    /// Both from the bottom layer to the top one.
    static std::vector<std::string> visibleTexts();
    static std::vector<Control> controls();

    static std::optional<ScrollHint> findScrolledOut(std::string_view caption);
    /// False while a list is still gliding.
    static bool isSettled();
};

}  // namespace taltrove
