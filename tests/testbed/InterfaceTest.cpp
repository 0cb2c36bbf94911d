/*
 * Drives the interface with simulated mouse, fingers and keys, and checks what the controls, and
 * the game behind them, have noticed. Most checks read the testbed console: its status text tells
 * which control acted last, and its counters tell which input slipped through to the world. A
 * second fixture holds a panel too small for its buttons, to test scrolling. The tests at the end
 * need no scene and check line breaking, cutting and symbol lookup directly.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/host/Host.h"
#include "engine/host/Text.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextBlock.h"
#include "support/EngineTest.h"
#include "testbed/Testbed.h"

namespace taltrove {
namespace {

class InterfaceTest : public EngineTest {
protected:
    // A frame must run before any test looks for a control, since the immediate ones appear only
    // when they are drawn.
    InterfaceTest() {
        openScene(testbed::build);
        driver.frame();
    }

    static testbed::Console& console() { return *testbed::Console::current; }
    // A point between the form at the top left and the list at the top right, where a press
    // reaches the world.
    static Vec2 sky() { return {640, 60}; }

    void withCtrl(Key key) {
        driver.down(Key::LeftCtrl);
        driver.key(key);
        driver.up(Key::LeftCtrl);
    }
};

TEST_F(InterfaceTest, APressOnAControlNeverReachesTheWorld) {
    // Widgets and immediate controls both, each pressed once by mouse and once by finger. The pad
    // has no action of its own but still has to keep the press.
    for (const char* control : {"Drop", "Lamp", "Shadows", "Note 1", "Pad"}) {
        driver.click(control);
        driver.tap(control);
    }
    driver.clickAt(Scenes::find("Canvas/Card")->get<Widget>()->rect().max() - Vec2(40));  // The disabled button.
    EXPECT_EQ(console().worldPresses, 0);
    // The note is the last of these controls to write a status, so this shows both that the
    // presses arrived and that the disabled button stayed silent.
    EXPECT_TRUE(driver.sees("Read note 1"));

    driver.clickAt(sky());
    driver.tap(sky());
    EXPECT_EQ(console().worldPresses, 2);
}

TEST_F(InterfaceTest, APressThatLeavesItsButtonIsNoClick) {
    driver.drag(driver.pointOf("Drop"), sky(), 0.2f);
    driver.drag(driver.pointOf("Ask"), sky(), 0.2f);
    EXPECT_TRUE(driver.sees("Ready"));
    EXPECT_FALSE(console().isAsking);
    // The press belongs to the control where it began, even though it ends over the world.
    EXPECT_EQ(console().worldPresses, 0);
}

TEST_F(InterfaceTest, FingersAreFollowedApartAndReleasedEvenWhenTheirWidgetIsHidden) {
    const Vec2 pad = driver.pointOf("Pad");
    // This finger stays down on the pad while the tap on the other button begins and ends.
    driver.touch(5, Touch::Phase::Began, pad);
    driver.tap("Drop");
    EXPECT_TRUE(driver.sees("Dropped a Ball"));
    EXPECT_EQ(console().padFingers, 1);

    // The release comes after the pad is hidden. If it were lost, the count would stay at 1 for
    // good.
    console().object().setActive(false);
    driver.touch(5, Touch::Phase::Ended, pad);
    EXPECT_EQ(console().padFingers, 0);
}

TEST_F(InterfaceTest, SettersFireOnlyOnADifference) {
    int changes = 0;
    console().haze->onChange = console().shape->onChange = console().field->onChange =
        console().lampSwitch->onChange = [&] { ++changes; };
    // The first round changes all four controls, which makes 4. The second asks for the same
    // values, so the count must stay there. The 99s are brought into range before they are
    // compared: the index becomes 1, the last option, and is no change the second time.
    for (int round = 0; round < 2; ++round) {
        console().haze->setValue(99);
        console().shape->setIndex(99);
        console().field->setText("x");
        console().lampSwitch->setOn(false);
        EXPECT_EQ(changes, 4);
    }
    EXPECT_EQ(console().haze->value(), console().haze->maximum());
    EXPECT_EQ(console().shape->index(), 1);
}

TEST_F(InterfaceTest, SlidersFollowADragPastTheirEnds) {
    // Both drags end far beyond the slider, so the values must stop at the ends of their ranges, 0
    // and 85.
    driver.drag(driver.pointOf("Haze"), {0, 0}, 0.2f);
    driver.drag(driver.pointOf("Sun"), {1279, 0}, 0.2f);
    EXPECT_EQ(console().haze->value(), 0);
    EXPECT_EQ(console().sunHeight, 85);
}

TEST_F(InterfaceTest, AFieldEditsWholeCharactersAndKeepsKeysFromTheGame) {
    driver.click("Field");
    driver.type("Привет ñu");
    // Left puts the caret between "ñ" and "u", so Backspace has to remove "ñ" whole, though it
    // takes two bytes in UTF-8.
    driver.key(Key::Left);
    driver.key(Key::Backspace);
    EXPECT_EQ(console().field->text(), "Привет u");

    // Shift and Home select from the caret back to the start, "Привет " with its space. Cutting
    // that leaves "u", and pasting at the end gives "uПривет ".
    driver.down(Key::LeftShift);
    driver.key(Key::Home);
    driver.up(Key::LeftShift);
    withCtrl(Key::X);
    driver.key(Key::End);
    withCtrl(Key::V);
    EXPECT_EQ(console().field->text(), "uПривет ");

    // A line break and a byte that is not valid UTF-8 are both left out of the paste, so "ab"
    // remains.
    Host::setClipboard("a\nb\xFF");
    withCtrl(Key::A);
    withCtrl(Key::V);
    // While the field has the focus this key stays with it. Return submits and gives up the focus,
    // so the same key pressed afterwards is the first one the game counts.
    driver.key(Key::W);
    driver.key(Key::Return);
    EXPECT_TRUE(driver.sees("Typed ab"));
    EXPECT_EQ(console().worldKeys, 0);
    driver.key(Key::W);
    EXPECT_EQ(console().worldKeys, 1);
}

TEST_F(InterfaceTest, AModalLayerTakesPressesAndKeys) {
    // Taken before the question opens, to press the same spot later while the button is blocked.
    const Vec2 drop = driver.pointOf("Drop");
    driver.click("Ask");
    EXPECT_FALSE(driver.canClick("Drop"));
    driver.clickAt(drop);
    driver.key(Key::Escape, 0.5f);
    EXPECT_TRUE(driver.sees("Ready"));
    EXPECT_FALSE(console().isAsking);
    // The console counts Escape among the world's keys, so a zero here shows that the modal layer
    // kept it.
    EXPECT_EQ(console().worldKeys + console().worldPresses, 0);

    driver.click("Shape");
    // A press elsewhere closes the open dropdown without choosing anything.
    driver.clickAt(sky());
    EXPECT_FALSE(driver.sees("Crate"));
    driver.click("Shape");
    driver.click("Crate");
    EXPECT_EQ(console().shape->index(), 1);
}

TEST_F(InterfaceTest, ListsRecycleTheirRowsAndReachEveryItem) {
    // Counted while the list already holds its 1000 items. Going to the far end, the middle and
    // back may add six objects at most, so rows have to be reused.
    const int objects = Scenes::objectCount();
    for (const std::string row : {"Row 1000", "Row 437", "Row 1"}) {
        driver.click(row);
        EXPECT_EQ(console().status->text, "Chose " + row);
    }
    EXPECT_LE(Scenes::objectCount(), objects + 6);
    // This note lies from 760 to 796 on its sheet, and the area shows 120, so the sheet must
    // scroll by at least 676 to show all of it.
    driver.click("Note 20");
    EXPECT_TRUE(driver.sees("Read note 20"));
}

TEST_F(InterfaceTest, ADragScrollsInsteadOfClickingAndAFlickCarriesOn) {
    const Vec2 from = driver.pointOf("Row 5"), to = driver.pointOf("Row 2");
    driver.drag(from, to, 0.1f);
    // The finger alone would leave Row 5 where Row 2 was, still in view. Only the movement that
    // carries on after the release takes it out.
    EXPECT_TRUE(driver.waitUntil(Ui::isSettled));
    EXPECT_TRUE(driver.sees("Ready"));
    EXPECT_FALSE(driver.sees("Row 5")) << "the finger itself moved three rows";
}

TEST_F(InterfaceTest, ATinyWindowDoesNoHarm) {
    // The canvas padding of 16 is already more than this window holds, so the layout has no room
    // left. The click afterwards shows that it recovers.
    driver.resize({1, 1});
    driver.wait(0.1f);
    driver.shot(scratch.path / "tiny.png");
    driver.resize({800, 480});
    driver.click("Row 3");
    EXPECT_TRUE(driver.sees("Chose Row 3"));
}

/// A panel of a fixed height with more buttons than it can hold.
class OverflowTest : public EngineTest {
protected:
    // Twelve buttons of 56, eleven gaps of 8 and a padding of 20 at both ends need 672 + 88 + 40 =
    // 800, in a panel 300 high.
    OverflowTest() {
        openScene([this] {
            auto& canvas = SceneObject::create("Canvas").add<Canvas>();
            auto& panel = canvas.object().addChild("Panel").add<Widget>();
            panel.place = {.width = 400, .height = 300};
            panel.flow = Flow::Column;
            panel.gap = 8;
            panel.padding = 20;
            panel.takesPointer = true;
            for (int i = 1; i <= buttonCount; ++i) {
                auto& button = panel.object().addChild("Button").add<Button>();
                button.place = {.width = fill, .height = 56};
                // The number is captured by value, as the loop variable is gone by the time of a
                // click.
                button.onClick = [this, i] { clicked = i; };
                button.object().addChild("Label").add<Text>().text = fmt::format("Button {:02}", i);
            }
        });
        driver.frame();
    }

    static constexpr int buttonCount = 12;
    int clicked = 0;
};

TEST_F(OverflowTest, APanelThatOverflowsScrollsToEveryButton) {
    EXPECT_TRUE(driver.sees("Button 01"));
    EXPECT_FALSE(driver.sees("Button 12"));
    driver.click("Button 12");
    EXPECT_EQ(clicked, 12);
    EXPECT_FALSE(driver.sees("Button 01"));

    // The pointer is put over the panel first, so that the wheel turns there. The 20 steps are
    // more than enough to reach the top.
    driver.moveMouse(driver.pointOf("Button 12"));
    driver.wheel(20);
    EXPECT_TRUE(driver.waitUntil(Ui::isSettled));
    EXPECT_TRUE(driver.sees("Button 01"));
    EXPECT_FALSE(driver.sees("Button 12"));

    const Vec2 from = driver.pointOf("Button 04");
    // The first button lies from 20 to 76 below the panel's top, so moving the content up by about
    // 200 hides it.
    driver.drag(from, from - Vec2{0, 200}, 0.5f);
    EXPECT_TRUE(driver.waitUntil(Ui::isSettled));
    EXPECT_FALSE(driver.sees("Button 01"));
    EXPECT_EQ(clicked, 12) << "a drag is no click";
}

TEST(TextBlockTest, WrapsThenShrinksThenCuts) {
    const std::string text = "Настройка лабиринтов";
    const TextStyle style{.size = 20};
    // The natural width on one line, from which the narrower rooms below are derived.
    const float width = TextBlock::flow(text, style, 1000).extent().x;

    // Too narrow for one line but high enough for two, so the text wraps and keeps its size.
    const TextBlock wrapped = TextBlock::fitInto(text, style, {width * 0.8f, 100});
    EXPECT_EQ(wrapped.size, 20);
    ASSERT_EQ(wrapped.lines.size(), 2u);
    EXPECT_EQ(wrapped.lines[1].text, "лабиринтов");

    // The same width with height for one line only, so the text has to become smaller instead.
    const TextBlock shrunk = TextBlock::fitInto(text, style, {width * 0.8f, 24});
    EXPECT_LT(shrunk.size, 20);
    EXPECT_EQ(shrunk.lines[0].text, text);

    // At a fifth of the width shrinking is not enough, and the text ends in an ellipsis.
    const TextBlock cut = TextBlock::fitInto(text, style, {width * 0.2f, 24});
    EXPECT_TRUE(cut.lines.back().hasEllipsis);
    EXPECT_LE(cut.extent().x, width * 0.2f + 1);
}

/// Long names of many scripts, cut into a line or two of any width: each line is whole characters of the name.
TEST(TextBlockTest, CutsOnlyBetweenCharacters) {
    const auto repeated = [](std::string_view piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += piece;
        return text;
    };
    // The characters take one to four bytes in UTF-8; the third name mixes all four lengths, so a
    // cut at a fixed byte count would soon split one. The last name has spaces, where lines may
    // also break.
    const std::string names[] = {repeated("Ж", 100), repeated("\U0001F600", 50), repeated("aЖ日\U0001D11E", 20),
                                 repeated("Ж \U0001F600 ", 25)};
    for (const std::string& name : names) {
        int cuts = 0;
        for (const Vec2 room : {Vec2{40, 20}, Vec2{97, 20}, Vec2{151, 40}, Vec2{333, 14}}) {
            const TextBlock block = TextBlock::fitInto(name, {.size = 20}, room);
            ASSERT_FALSE(block.lines.empty());
            cuts += block.lines.back().hasEllipsis;
            for (const TextBlock::Line& line : block.lines) {
                // A character cut in two would decode to the replacement character. Encoding again
                // must give the same bytes, and the line must occur in the name as it stands.
                const std::u32string characters = text::decode(line.text);
                EXPECT_EQ(characters.find(text::replacementCharacter), std::u32string::npos) << line.text;
                EXPECT_EQ(text::encode(characters), line.text);
                EXPECT_NE(name.find(line.text), std::string::npos) << line.text;
                EXPECT_LE(line.width, room.x + 1.01f) << line.text;
            }
        }
        // At least two of the four rooms must really cut the name, or the checks above would prove
        // little.
        EXPECT_GE(cuts, 2) << name;
    }
}

TEST(FontTest, FindsSymbolsByTheirWholeName) {
    Font& symbols = Font::of(Typeface::Symbols);
    EXPECT_NE(symbols.ligature("save"), 0u);
    // A longer name must not stop at the shorter one it begins with, and a mere beginning such as
    // "sav" finds nothing.
    EXPECT_NE(symbols.ligature("save_as"), symbols.ligature("save"));
    EXPECT_EQ(symbols.ligature("sav"), 0u);
}

}  // namespace
}  // namespace taltrove
