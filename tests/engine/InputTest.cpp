/*
 * Checks what reaches the game through Input while the pointer is captured or free. The Controls
 * component asks for the pointer in every frame and adds up the presses, releases, steps and turns
 * it sees. The tests send events, let time pass and compare those sums.
 */
#include "support/EngineTest.h"

namespace taltrove {
namespace {

/// Controls that want the pointer, and count what reaches them.
class Controls : public Component {
public:
    int presses = 0, releases = 0, steps = 0;
    float turn = 0;
    bool showsDialog = false;

private:
    void onFrame() override {
        Input::wantPointer();
        if (showsDialog) Input::needFreePointer();
        presses += Input::wasPressed("Fire1");
        releases += Input::wasReleased("Fire1");
        steps += int(Input::axis("UpDown"));
        turn += Input::axis("Mouse X");
    }
};

class Inputs : public EngineTest {
protected:
    // The controls exist before this body runs, so the wait gives them time to capture the
    // pointer.
    Inputs() { driver.wait(0.1f); }

    Controls& controls = SceneObject::create().add<Controls>();
};

TEST_F(Inputs, ClicksWithinOneFrameAreAllSeen) {
    // The events alternate between down and up and end with up, so looking only at the final state
    // would miss all three clicks.
    for (int i = 0; i < 6; ++i) InputQueue::post(event::KeyChange{Key::MouseLeft, i % 2 == 0});
    driver.wait(0.2f);
    EXPECT_EQ(controls.presses, 3);
    EXPECT_EQ(controls.releases, 3);
}

TEST_F(Inputs, TheClickThatTakesThePointerBackDoesNotFire) {
    EXPECT_TRUE(Input::isPointerCaptured());
    driver.key(Key::Tab);
    driver.look({100, 0});
    EXPECT_FALSE(Input::isPointerCaptured());
    EXPECT_EQ(controls.turn, 0);

    driver.key(Key::MouseLeft, 0.2f);
    driver.look({100, 0});
    EXPECT_TRUE(Input::isPointerCaptured());
    // Press and release are both withheld from the click that captures the pointer; only the look
    // after it counts.
    EXPECT_EQ(controls.presses + controls.releases, 0);
    EXPECT_FLOAT_EQ(controls.turn, 10);
}

TEST_F(Inputs, ThePointerReturnsAfterADialogButNotAfterAnotherWindow) {
    controls.showsDialog = true;
    driver.wait(0.1f);
    EXPECT_FALSE(Input::isPointerCaptured());
    controls.showsDialog = false;
    driver.wait(0.1f);
    EXPECT_TRUE(Input::isPointerCaptured());

    driver.down(Key::W);
    driver.setFocus(false);
    driver.setFocus(true);
    EXPECT_FALSE(Input::isPointerCaptured());
    EXPECT_EQ(Input::axis("Vertical"), 0) << "a key that was held when the focus went must not stick";
}

TEST_F(Inputs, ADialogOpenedWithAFreePointerLeavesItFree) {
    driver.key(Key::Tab);
    controls.showsDialog = true;
    driver.wait(0.1f);
    controls.showsDialog = false;
    driver.wait(0.1f);
    EXPECT_FALSE(Input::isPointerCaptured()) << "the player freed it to reach the strip, and is back there";

    Input::returnPointer();
    driver.wait(0.1f);
    EXPECT_TRUE(Input::isPointerCaptured());
}

TEST_F(Inputs, StepKeysRepeatLikeTyping) {
    driver.key(Key::PageUp, 0.3f);
    // Holding for 0.3 s is too short to start repeating.
    EXPECT_EQ(controls.steps, 1);
    driver.key(Key::PadDown, 1);
    // From 1 to below -6 takes at least eight steps down within the second.
    EXPECT_LT(controls.steps, -6);
}

}  // namespace
}  // namespace taltrove
