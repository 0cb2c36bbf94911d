#pragma once

#include <set>

#include "drive/Driver.h"
#include "engine/math/Random.h"

namespace taltrove::stress {

/// A player who presses anything.
class Monkey {
public:
    /// `outside` is a folder beside the data folder, at which planted links point.
    Monkey(Driver& driver, std::uint64_t seed, Path outside)
        : driver(driver), random(seed), outside(std::move(outside)) {}

    /// Fills the folder beside the data folder with files that nothing may change, and checks them.
    static void furnishOutside(const Path& outside);
    static void checkOutside(const Path& outside);

    /// One random thing, which takes between a frame and a few seconds.
    void act();
    /// Takes the hands off all devices, and gives the window back its focus and a usable size.
    void letGo();

private:
    Vec2 anyPoint();
    Vec2 anyControl();
    Key anyKey();

    void clickControl();
    void tapControl();
    void doubleClick();
    void clickAnywhere();
    void dragMouse();
    void pressKey();
    void holdKey();
    void playAWhile();
    void turnWheel();
    void typeText();
    void moveFinger();
    void swipe();
    void tiltStick();
    void resize();
    void loseFocus();
    void dropFile();
    void startSecondCopy();
    void handOverSeveral();
    void endACopyWhileFilesWait();
    void plantLink();
    void idle();
    void draw();

    Driver& driver;
    Random random;
    const Path outside;
    std::set<Key> heldKeys;
    std::set<int> fingers;
};

}  // namespace taltrove::stress
