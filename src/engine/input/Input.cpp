#include "engine/input/Input.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/host/Screen.h"
#include "engine/input/Bindings.h"
#include "engine/input/Devices.h"
#include "engine/scene/Clock.h"

namespace taltrove {
namespace {

constexpr float lookPerPixel = 0.1f;
constexpr float lookPerSecondAtFullTilt = 90;
constexpr float scrollPerNotch = 0.1f;

/// A named axis or button. It is sampled once a frame, when the interface has made its claims.
struct Action {
    const Binding* binding = nullptr;
    float deviceValue = 0, virtualValue = 0;
    bool isDown = false, wasDown = false;
};

/// The game's requests of the last frame, and the player's answer to them.
struct {
    bool isWanted = false, escapeFrees = true, mustBeFree = false;
    bool isFreedByPlayer = false;
    bool isWithheld = false;  // wanted by the controls, but free
} pointer;

bool isEditing = false;

std::unordered_map<std::string_view, Action>& actions() {
    static auto all = [] {
        std::unordered_map<std::string_view, Action> byName;
        for (const Binding& binding : bindings()) byName[binding.name].binding = &binding;
        return byName;
    }();
    return all;
}

/// An unknown name is a slip in the code, and throws.
Action& actionNamed(std::string_view name) {
    return actions().at(name);
}

bool isFree(Key key) {
    return !Devices::current()[key].isClaimed;
}

/// Nothing while the stick moves the pointer.
Vec2 walk() {
    return Input::isPointerCaptured() ? RawInput::stick(PadAxis::LeftX, PadAxis::LeftY) : Vec2{0};
}

/// A distance, not a speed: what the mouse moved in this frame, plus what the stick is worth in this frame's time.
Vec2 look() {
    const Vec2 tilt = RawInput::stick(PadAxis::RightX, PadAxis::RightY);
    const Vec2 byStick = tilt * length(tilt) * lookPerSecondAtFullTilt * Clock::realDelta();  // fine near the centre
    return pointer.isWithheld ? byStick : byStick + Input::mouseDelta() * lookPerPixel;
}

float analogValue(Binding::Analog source) {
    switch (source) {
        using enum Binding::Analog;
        case LeftStickX: return walk().x;
        case LeftStickY: return walk().y;
        case LookX: return look().x;
        case LookY: return look().y;
        case Wheel: return Devices::current().isWheelClaimed ? 0 : RawInput::wheel() * scrollPerNotch;
        case None: break;
    }
    return 0;
}

float deviceValue(const Binding& binding) {
    const auto counts = [&](Key key) {
        switch (binding.when) {
            using enum Binding::When;
            case Pressed: return Input::wasPressed(key);
            case Released: return Input::wasReleased(key);
            case Typed: return RawInput::wasTyped(key) && isFree(key);
            case Held: break;
        }
        return Input::isHeld(key);
    };
    const bool positive =
        std::ranges::any_of(binding.positive, counts) || counts(isEditing ? binding.inEditor : binding.inPlay);
    const int byKeys = positive - std::ranges::any_of(binding.negative, counts);
    return byKeys != 0 ? float(byKeys) : analogValue(binding.analog);
}

/// Claims the click with which the player takes the pointer back, if there is one.
bool claimClickOnWorld() {
    for (const Key button : {Key::MouseLeft, Key::MouseRight, Key::MouseMiddle}) {
        if (!Input::wasPressed(button)) continue;
        RawInput::claim(button);
        return true;
    }
    return false;
}

void followPlayersWish() {
    if (Input::wasPressed(Key::Tab))
        pointer.isFreedByPlayer = !pointer.isFreedByPlayer;
    else if (pointer.escapeFrees && Input::wasPressed(Key::Escape) && Input::isPointerCaptured())
        pointer.isFreedByPlayer = true;
    else if (pointer.isFreedByPlayer && claimClickOnWorld())
        pointer.isFreedByPlayer = false;
}

}  // namespace

bool Input::isHeld(Key key) {
    return RawInput::isHeld(key) && isFree(key);
}

bool Input::wasPressed(Key key) {
    return RawInput::wasPressed(key) && isFree(key);
}

bool Input::wasReleased(Key key) {
    return RawInput::wasReleased(key) && isFree(key);
}

float Input::axis(std::string_view name) {
    const Action& action = actionNamed(name);
    return action.deviceValue + action.virtualValue;
}

bool Input::isHeld(std::string_view name) {
    return actionNamed(name).isDown;
}

bool Input::wasPressed(std::string_view name) {
    const Action& action = actionNamed(name);
    return action.isDown && !action.wasDown;
}

bool Input::wasReleased(std::string_view name) {
    const Action& action = actionNamed(name);
    return !action.isDown && action.wasDown;
}

void Input::setVirtualAxis(std::string_view name, float value) {
    actionNamed(name).virtualValue = std::isfinite(value) ? value : 0;
}

void Input::useEditorBindings(bool editing) {
    isEditing = editing;
}

Vec2 Input::mousePosition() {
    return isPointerCaptured() ? Vec2{Screen::size()} * 0.5f : Devices::current().mousePosition;
}

Vec2 Input::mouseDelta() {
    return Devices::current().mouseDelta;
}

std::span<const Touch> Input::touches() {
    return Devices::current().unclaimedTouches;
}

bool Input::hasTouchScreen() {
    return Devices::current().hasTouchScreen;
}

bool Input::isPadInUse() {
    return Devices::current().isPadInUse;
}

void Input::wantPointer(bool escapeFrees) {
    pointer.isWanted = true;
    pointer.escapeFrees &= escapeFrees;
}

void Input::needFreePointer() {
    pointer.mustBeFree = true;
}

void Input::returnPointer() {
    pointer.isFreedByPlayer = false;
}

bool Input::isPointerCaptured() {
    return Devices::current().isPointerCaptured;
}

void InputQueue::post(InputEvent event) {
    Devices::current().queue.push_back(std::move(event));
}

bool InputQueue::isEmpty() {
    return Devices::current().queue.empty();
}

void InputQueue::setHasTouchScreen(bool hasTouchScreen) {
    Devices::current().hasTouchScreen = hasTouchScreen;
}

void InputQueue::settle() {
    Devices& devices = Devices::current();
    const bool isOnOffer = pointer.isWanted && !pointer.mustBeFree;
    // While the pointer is not on offer, the player's choice waits as it was (see needFreePointer). After another
    // window only a click takes the pointer back.
    if (!devices.hasFocus)
        pointer.isFreedByPlayer |= isOnOffer;
    else if (isOnOffer)
        followPlayersWish();

    const bool wasCaptured = std::exchange(devices.isPointerCaptured, isOnOffer && !pointer.isFreedByPlayer);
    pointer.isWithheld = pointer.isWanted && !(wasCaptured && devices.isPointerCaptured);
    pointer.isWanted = pointer.mustBeFree = false;
    pointer.escapeFrees = true;

    for (auto& [name, action] : actions()) {
        action.deviceValue = deviceValue(*action.binding);
        action.wasDown = std::exchange(action.isDown, action.deviceValue + action.virtualValue != 0);
    }
}

void InputQueue::resetForScene() {
    for (auto& [name, action] : actions()) action.virtualValue = 0;
    isEditing = false;
    pointer = {};
}

}  // namespace taltrove
