/*
 * Works the menus and the editor's strip with nothing but a gamepad. The left stick moves the
 * pointer, PadSouth presses, PadEast goes back, and PadStart frees the pointer in the editor and
 * captures it again.
 */
#include "engine/host/Screen.h"
#include "menus/MenuTest.h"

namespace taltrove {
namespace {

class Gamepad : public MenuTest {
protected:
    void tilt(Vec2 direction) {
        driver->tilt(PadAxis::LeftX, direction.x);
        driver->tilt(PadAxis::LeftY, direction.y);
    }

    void choose(const char* control) {
        // Flipped because the pointer's position counts the vertical axis the other way from the
        // driver's points.
        const Vec2 goal = Screen::flipped(driver->pointOf(control));
        // Stops within 10 pixels of the goal. The limit of 300 tries ends a chase that gets
        // nowhere, and the press then misses.
        for (int tries = 0; tries < 300 && distance(goal, Input::mousePosition()) > 10; ++tries) {
            tilt(normalized(goal - Input::mousePosition()) * 0.7f);
            driver->wait(0.01f);
        }
        // The stick is let go first, or the pointer would drift off the control during the press.
        tilt({0, 0});
        driver->key(Key::PadSouth);
        driver->wait(0.5f);
    }
};

TEST_F(Gamepad, WorksTheMenusAndTheStripAllByItself) {
    start();
    choose("Game - levels");
    EXPECT_EQ(scene(), "QdFilesSelect");
    driver->key(Key::PadEast);
    EXPECT_EQ(scene(), "StartMenu");

    for (const char* control : {"Lacation editor", "New", "Ok"}) choose(control);
    EXPECT_TRUE(Input::isPointerCaptured());
    driver->key(Key::PadStart);
    tilt({0, 1});
    EXPECT_EQ(Input::axis("Vertical"), 0) << "the stick moves the pointer, not the builder";
    choose("Show main menu");
    EXPECT_TRUE(driver->canClick("Exit Lacation"));
    driver->key(Key::PadStart);
    EXPECT_TRUE(Input::isPointerCaptured());
}

}  // namespace
}  // namespace taltrove
