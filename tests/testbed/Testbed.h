#pragma once

#include <vector>

#include "engine/ui/Gui.h"
#include "engine/ui/Widgets.h"

namespace taltrove::testbed {

inline constexpr const char* sceneName = "Testbed";

/// The controls of the scene, and a record of what they and the world have heard.
class Console : public Component, public PointerListener {
public:
    static inline Handle<Console> current;

    Handle<Text> status;
    Handle<Toggle> lampSwitch;
    Handle<Slider> haze;
    Handle<Dropdown> shape;
    Handle<InputField> field;
    Handle<SceneObject> lamp;

    int worldPresses = 0;  ///< Clicks and touches that the game saw.
    int worldKeys = 0;
    int padFingers = 0;
    bool isAsking = false;
    float sunHeight = 35;

    void report(std::string text) { status->text = std::move(text); }
    void drop();

private:
    void onWake() override { current = this; }
    void onFrame() override;
    void onGui() override;
    void onPointerDown(const PointerEvent&) override { ++padFingers; }
    void onPointerUp(const PointerEvent&) override { --padFingers; }

    void drawNotes(const Rect& area);
    void drawQuestion();

    GuiSkin skin;
    bool hasShadows = true;
    Vec2 scrollPosition{0};
};

/// A little of all that the engine draws and simulates: terrain, bodies, a lamp, sun shadows, fog and glass.
/// Returns the lamp.
SceneObject& addWorld();
/// A body that falls onto the stack.
void dropBody(bool isBall);

/// The world, and every kind of widget and immediate control.
void build();

}  // namespace taltrove::testbed
