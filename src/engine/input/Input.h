#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/input/Key.h"
#include "engine/math/Math.h"

namespace taltrove {

struct Touch {
    enum class Phase { Began, Moved, Resting, Ended };

    int finger = 0;
    Phase phase = Phase::Began;
    Vec2 position{0};  // a screen point
    Vec2 delta{0};     // since the last frame
};

/// This frame's input as the game sees it, without what the interface has claimed.
/// A press and its release never fall into the same frame. A touch is not also a mouse click.
class Input {
public:
    static bool isHeld(Key key);
    static bool wasPressed(Key key);
    static bool wasReleased(Key key);

    /// The named axes and buttons of Bindings.cpp. A button reads as an axis of 0 or 1.
    /// "Mouse X" and "Mouse Y" are this frame's distance, 0.1 a pixel, also from a stick: never scale them by time.
    static float axis(std::string_view name);
    static bool isHeld(std::string_view name);
    static bool wasPressed(std::string_view name);
    static bool wasReleased(std::string_view name);
    /// For on-screen sticks and buttons: added to the devices' value until it is set again or the scene changes.
    static void setVirtualAxis(std::string_view name, float value);
    /// Gives the gamepad's stick clicks, north and east their meaning in the editor. Off again in every new scene.
    static void useEditorBindings(bool isEditing);

    /// A screen point; the centre while the pointer is captured.
    static Vec2 mousePosition();
    /// Pixels moved in this frame, positive to the right and up, captured or not.
    static Vec2 mouseDelta();
    static std::span<const Touch> touches();
    static bool hasTouchScreen();
    /// The player last used the gamepad, and not a key or a mouse button.
    static bool isPadInUse();

    /// Call in every frame in which the player's controls want the mouse. The pointer is then captured, unless the
    /// window lacks the focus, something calls `needFreePointer`, or the player has freed it with Tab (or Escape,
    /// if `escapeFrees`). Tab or a click on the world takes it back, and the game doesn't see that click.
    /// While the controls want it but don't have it, "Mouse X" and "Mouse Y" ignore the mouse.
    static void wantPointer(bool escapeFrees = true);
    /// Call in every frame in which a dialog or list needs the pointer. A dialog, like any stretch in which the
    /// controls don't want the pointer, leaves the player's choice as it found it: after one opened from the strip
    /// the pointer is still free for the strip, and after one that came up over play the controls have it again.
    static void needFreePointer();
    /// Gives the pointer to the controls, as a click on the world does: for a choice in a panel that sends the player
    /// into the world.
    static void returnPointer();
    static bool isPointerCaptured();
};

/// This frame's input as the devices sent it, for the interface, which claims what it handles before the game looks.
class RawInput {
public:
    static bool isHeld(Key key);
    static bool wasPressed(Key key);
    /// Pressed, or repeating as in typing.
    static bool wasTyped(Key key);
    static bool wasReleased(Key key);
    static const std::string& typedText();
    /// Notches, positive away from the user.
    static float wheel();
    static Vec2 stick(PadAxis x, PadAxis y);
    /// Whether the gamepad has taken the free pointer over from the mouse. While the pointer is free, the left stick
    /// moves it, south is the left button and east is Escape. Start is always Tab.
    static bool isPointedByPad();
    static std::span<const Touch> touches();

    /// The game sees neither this press nor its release.
    static void claim(Key key);
    /// The game sees no more of this touch.
    static void claimFinger(int finger);
    /// For this frame.
    static void claimWheel();
    /// Claims every keyboard key that is down. Call in every frame in which a text field has the focus.
    static void claimKeyboard();
};

}  // namespace taltrove
