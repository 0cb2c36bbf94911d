#include "stress/Monkey.h"

#include <algorithm>
#include <numeric>

#include "engine/host/Host.h"
#include "engine/host/Log.h"
#include "engine/host/Screen.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "location/QdFiles.h"

namespace taltrove::stress {
namespace {

// clang-format off
constexpr Key boundKeys[] = {
    Key::W, Key::W, Key::A, Key::S, Key::D, Key::Space, Key::E, Key::R, Key::Q, Key::Z, Key::G, Key::H, Key::X, Key::V,
    Key::B, Key::F5, Key::Comma, Key::Period, Key::PageUp, Key::PageDown, Key::Minus, Key::Equals, Key::Delete,
    Key::LeftCtrl, Key::LeftShift, Key::LeftAlt, Key::MouseLeft, Key::MouseLeft, Key::MouseLeft, Key::MouseLeft,
    Key::MouseRight, Key::MouseMiddle, Key::Tab, Key::Return};
// clang-format on

constexpr IVec2 smallestUsable{800, 480};
constexpr IVec2 windowSizes[] = {smallestUsable, {1280, 720}, {960, 540}, {1920, 1080}, {480, 800}, {300, 40}, {1, 1}};

const std::string words[] = {"Home", "7",   "40",  "-1", "2147483647",     "1e39", "..",
                             "a/b",  "a~b", "{0}", " ",  "Дом ñ 🙂", "",     std::string(300, 'W')};

}  // namespace

void Monkey::act() {
    struct Habit {
        const char* name;
        void (Monkey::*act)();
        int weight;
    };
    static constexpr Habit habits[] = {
        {"click a control", &Monkey::clickControl, 60},
        {"tap a control", &Monkey::tapControl, 15},
        {"double-click", &Monkey::doubleClick, 5},
        {"click anywhere", &Monkey::clickAnywhere, 8},
        {"drag the mouse", &Monkey::dragMouse, 8},
        {"press a key", &Monkey::pressKey, 30},
        {"hold a key", &Monkey::holdKey, 8},
        {"play", &Monkey::playAWhile, 25},
        {"turn the wheel", &Monkey::turnWheel, 8},
        {"type", &Monkey::typeText, 8},
        {"move a finger", &Monkey::moveFinger, 12},
        {"swipe", &Monkey::swipe, 8},
        {"tilt a stick", &Monkey::tiltStick, 4},
        {"resize", &Monkey::resize, 2},
        {"lose the focus", &Monkey::loseFocus, 3},
        {"drop a file", &Monkey::dropFile, 1},
        {"idle", &Monkey::idle, 4},
        {"let go", &Monkey::letGo, 10},
        {"draw", &Monkey::draw, 1},
    };
    const auto addWeight = [](int sum, const Habit& habit) { return sum + habit.weight; };
    int lot = random.integer(0, std::accumulate(std::begin(habits), std::end(habits), 0, addWeight));
    const Habit& habit = *std::ranges::find_if(habits, [&](const Habit& each) { return (lot -= each.weight) < 0; });
    Log::info("Monkey at {:.2f} s in {}: {}", Clock::now(), Scenes::activeName(), habit.name);
    (this->*habit.act)();
}

void Monkey::letGo() {
    for (const Key key : std::exchange(heldKeys, {})) driver.up(key);
    for (const int finger : std::exchange(fingers, {})) driver.touch(finger, Touch::Phase::Ended, anyPoint());
    for (int axis = 0; axis < int(PadAxis::Count); ++axis) driver.tilt(PadAxis(axis), 0);
    driver.setFocus(true);
    if (any(lessThan(Screen::size(), smallestUsable))) driver.resize(smallestUsable);
}

/// Now and then a little outside the window, where a drag can end.
Vec2 Monkey::anyPoint() {
    return Vec2{Screen::size()} * Vec2{random.range(-0.02f, 1.02f), random.range(-0.02f, 1.02f)};
}

Vec2 Monkey::anyControl() {
    std::vector<Ui::Control> controls = Ui::controls();
    std::erase_if(controls, [](const Ui::Control& control) { return !control.isReachable; });
    if (controls.empty()) return anyPoint();
    const Ui::Control& control = random.pick(controls);
    Log::info("Monkey chooses \"{}\" \"{}\" \"{}\"", control.caption, control.tooltip, control.name);
    return control.point;
}

Key Monkey::anyKey() {
    if (random.chance(0.6f)) return random.pick(boundKeys);
    if (random.chance(0.15f)) return Key::Escape;
    if (random.chance(0.5f)) return Key(random.integer(int(Key::PadSouth), int(Key::Count)));
    return Key(random.integer(int(Key::A), int(Key::KeypadPeriod) + 1));
}

void Monkey::clickControl() {
    driver.freePointer();
    driver.clickAt(anyControl());
}

void Monkey::tapControl() {
    driver.tap(anyControl());
}

/// With no pause for the first click to take effect.
void Monkey::doubleClick() {
    driver.freePointer();
    for (int click = 0; click < 2; ++click) {
        if (click == 0 || random.chance(0.5f)) driver.moveMouse(anyControl());
        driver.down(Key::MouseLeft);
        driver.up(Key::MouseLeft);
    }
}

void Monkey::clickAnywhere() {
    driver.clickAt(anyPoint());
}

void Monkey::dragMouse() {
    driver.moveMouse(anyControl());
    driver.down(Key::MouseLeft);
    for (int move = 0; move < 4; ++move) driver.moveMouse(anyPoint());
    driver.up(Key::MouseLeft);
}

void Monkey::pressKey() {
    const Key key = anyKey();
    driver.key(key, random.chance(0.3f) ? random.value() : 0);
}

void Monkey::holdKey() {
    driver.down(*heldKeys.insert(anyKey()).first);
}

void Monkey::playAWhile() {
    driver.capturePointer();
    if (!Input::isPointerCaptured()) return;
    for (int moves = random.integer(1, 10); moves > 0; --moves) {
        driver.look(random.inCircle() * Vec2{300, 120});
        const Key key = random.pick(boundKeys);
        driver.key(key, random.range(0, 0.6f));
    }
}

void Monkey::turnWheel() {
    driver.wheel(float(random.integer(-5, 6)));
}

void Monkey::typeText() {
    driver.type(random.pick(words));
}

void Monkey::moveFinger() {
    using enum Touch::Phase;
    const int finger = random.integer(0, 3);
    if (fingers.insert(finger).second) return driver.touch(finger, Began, anyControl());
    const bool isLifted = random.chance(0.4f);
    if (isLifted) fingers.erase(finger);
    driver.touch(finger, isLifted ? Ended : Moved, anyPoint());
}

void Monkey::swipe() {
    const Vec2 from = random.chance(0.5f) ? anyControl() : anyPoint(), to = anyPoint();
    driver.drag(from, to, random.value());
}

void Monkey::tiltStick() {
    const auto axis = PadAxis(random.integer(0, int(PadAxis::Count)));
    driver.tilt(axis, random.range(-1, 1));
}

void Monkey::resize() {
    driver.resize(random.pick(windowSizes));
}

void Monkey::loseFocus() {
    driver.setFocus(false);
    driver.wait(random.value());
    driver.setFocus(random.chance(0.8f));
}

void Monkey::dropFile() {
    using enum QdFilesType;
    constexpr QdFilesType types[] = {Locations, LocationsLVL, Template, LibirintPreset};
    const std::vector<Path> files = Files::list(QdFiles::getPath(random.pick(types), QdFileSubCateogory::Dft));
    driver.dropFile(files.empty() || random.chance(0.2f) ? Host::dataFolder() : random.pick(files));
}

void Monkey::idle() {
    driver.wait(random.range(0, 5));
}

void Monkey::draw() {
    driver.engine.screenshot();
}

}  // namespace taltrove::stress
