/*
 * Holds the fixed table that ties each named axis or button to keys, gamepad buttons and analog
 * sources. Input.cpp indexes it by name once, then evaluates each entry every frame. Keys outrank
 * the analog source: W alone gives "Vertical" 1, while W and S together cancel to 0, so the left
 * stick is read instead.
 */
#include "engine/input/Bindings.h"

namespace taltrove {

// Analog stays qualified because its None would clash with Key::None.
std::span<const Binding> bindings() {
    using enum Key;
    using enum Binding::When;
    using Analog = Binding::Analog;

    // Static, since Input.cpp keeps pointers to these entries and views of their names. Names must
    // be unique, or the later entry replaces the earlier one there. Keys may recur: LeftCtrl gives
    // "StandUp" in the frame of its press and "OnCrouch" in the frame of its release, and
    // PadRightStick means "Weapons" in play but "Fire4" in the editor.
    static const std::vector<Binding> all = {
        {"Horizontal", {D, Right}, {A, Left}, Held, Analog::LeftStickX},
        {"Vertical", {W, Up}, {S, Down}, Held, Analog::LeftStickY},
        {"Climb", {Q}, {Z}},
        {.name = "Mouse X", .analog = Analog::LookX},
        {.name = "Mouse Y", .analog = Analog::LookY},
        {.name = "Mouse ScrollWheel", .analog = Analog::Wheel},
        {"ScrollWheel"},  // only the on-screen controls feed it
        {.name = "Weapons", .analog = Analog::Wheel, .inPlay = PadRightStick},
        {"LeftRight", {Period, PadRight}, {Comma, PadLeft}, Typed},
        {"UpDown", {PageUp, PadUp}, {PageDown, PadDown}, Typed},
        {"Speed", {Equals}, {Minus}},

        {"Fire1", {MouseLeft, PadRightTrigger}},
        {.name = "Fire2", .positive = {X}, .inEditor = PadLeftStick},
        {.name = "Fire3", .positive = {V}, .inEditor = PadNorth},
        {.name = "Fire4", .positive = {B}, .inEditor = PadRightStick},
        {"MouseLB", {MouseLeft}},
        {"MouseRB", {MouseMiddle}},
        {"zoom", {MouseRight, PadLeftTrigger}},
        {"button8", {LeftShift, PadLeftShoulder}},
        {"button9", {LeftAlt, PadRightShoulder}},

        {"Jump", {Space, PadSouth}},
        {"Use", {E, PadWest}},
        {.name = "Reload", .positive = {R}, .inPlay = PadNorth},
        {.name = "StandUp", .positive = {LeftCtrl}, .when = Pressed, .inPlay = PadEast},
        {.name = "OnCrouch", .positive = {LeftCtrl}, .when = Released, .inPlay = PadEast},
        {.name = "Walk", .positive = {H}, .inPlay = PadLeftStick},
        {"DropDevice", {G}, {}, Pressed},
        {"ChgCaracter", {F5, PadSelect}},
        {.name = "Cancel", .positive = {Delete}, .inEditor = PadEast},

        // The showcase
        {"AutoTimeOfDay", {T}},
        {"TimeReverse", {Comma}},
        {"TimeAdvance", {Period}},
        {"SpeedDown", {Minus}},
        {"SpeedUp", {Equals}},
        {"Director", {Return}},
        {"Interface", {I}},
        {"Shadows", {O}},
        {"Bloom", {F1}},
        {"DepthOfField", {F2}},
        {"MotionBlur", {F3}},
        {"Vignette", {F4}},
        {"LensDistortion", {F5}},
        {"Exposure", {F6}},
        {"PlanarReflections", {F7}},
        {"ToggleSSRR", {F8}},
        {"Screenshot", {F12}},
    };
    return all;
}

}  // namespace taltrove
