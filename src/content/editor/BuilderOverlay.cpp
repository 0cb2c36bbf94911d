/*
 * Builds the builder's touch controls: three rows of buttons, two sticks and the canvas for the
 * key hints. The buttons come from constant tables, and each is bound to a method of the overlay
 * component on the same canvas. That component has to exist before the rows, and the touch layout
 * before the sticks, because both are looked up on the canvas while the controls are made.
 */
#include "content/editor/BuilderOverlay.h"

#include "character/QdJoystick.h"
#include "character/QdMobileControlEdit.h"
#include "character/VirtualStick.h"
#include "content/editor/BuilderHints.h"
#include "content/kit/Icons.h"
#include "content/kit/TouchLayout.h"
#include "core/QdGlbOptions.h"
#include "engine/scene/Resources.h"
#include "texts/Words.h"

namespace taltrove::content {
namespace {

using Overlay = QdMobileControlEdit;

// In pixels. The overlay gives them the size that suits the screen.

constexpr float edge = 20;
constexpr float buttonGap = 8;
constexpr Place standardButton{64, 64};

// What addButton needs for one button. The handler is a pointer to a member function, so the
// tables can be constants and meet their overlay only when a button is made.
struct OverlayButton {
    const char* name;
    Word tip;
    void (Overlay::*handler)();
    const char* symbol = "";  // none where the overlay picks the picture
};

constexpr OverlayButton toolButtons[] = {
    {"MobileSetTakeModeOff", Word::ToPalette, &Overlay::onButtonMblSetTakeModeOff, "arrow_back"},
    {"MobileGraviTake", Word::TakeOrDelete, &Overlay::onButtonMblGraviTake},
    {"MobileSetForGrid", Word::Snap, &Overlay::onButtonMblSetForGrid},
};
constexpr OverlayButton bodyButtons[] = {
    {"MobileFly", Word::Fly, &Overlay::onButtonMblFly},
    {"MobileCrouch", Word::Crouch, &Overlay::onButtonCroush, "keyboard_double_arrow_down"},
    {"MobileStanding", Word::StandUp, &Overlay::onButtonStanding, "accessibility"},
    {"MobileJumpButton", Word::Jump, &Overlay::onButtonMblJumpDown, "keyboard_double_arrow_up"},
    {"MobileZoom", Word::Zoom, &Overlay::onButtonMblZoom},
    {"MobileViewZoomAdd", Word::ZoomIn, &Overlay::onButtonMblViewZoomAdd, "zoom_in"},
    {"MobileViewZoomSub", Word::ZoomOut, &Overlay::onButtonMblViewZoomSub, "zoom_out"},
};
constexpr OverlayButton placingButtons[] = {
    {"MobileCancel", Word::PutAway, &Overlay::onButtonMblCancel, "close"},
    {"MobileSetOnTerrain", Word::DropToGround, &Overlay::onButtonMblSetOnTerrain, "vertical_align_bottom"},
    {"MobileFire6", Word::LeaveInAir, &Overlay::onButtonMblFire6, "push_pin"},
};
// Kept out of the row's table because it alone is lit and also answers to the release.
constexpr OverlayButton placeButton{"MobileFire1", Word::Place, &Overlay::onButtonMblFire1, "check"};

// Returns the button so that the caller can add to it, as makeBuilderOverlay does with onRelease.
Button& addButton(Widget& row, Overlay& overlay, const OverlayButton& spec, bool isLit = false) {
    Button& button = kit::spriteButton(row, spec.name, kit::discIcon(spec.symbol, isLit), {}, standardButton);
    button.onPress = action(overlay, spec.handler);
    button.tooltip = wordFor(spec.tip);
    button.object().add<QdBottonUI>();
    return button;
}

Widget& addButtons(Widget& parent, const Place& place, std::span<const OverlayButton> buttons) {
    Widget& row = kit::row(parent, place, buttonGap);
    // Looks for the overlay from the parent's object upwards, so a row can only be made under an
    // object that has one.
    for (const OverlayButton& button : buttons) addButton(row, *parent.object().getAbove<Overlay>(), button);
    return row;
}

VirtualStick& addStick(Canvas& canvas, const char* name, SpritePtr picture, Vec2 centre) {
    Widget& ring = canvas.get<kit::TouchLayout>()->addStickRing(centre);
    // The setting is read once, when the stick is made. The knob is a child of the ring and so
    // hides with it.
    ring.show(QdGlbOptions::isUseMobileJoystick);
    Image& knob = kit::image(ring, name, std::move(picture), standardButton);
    // The knob itself has to catch the finger, since the stick component sits on it and not on the
    // ring.
    knob.takesPointer = true;
    knob.object().add<QdJoystick>();
    return knob.object().add<VirtualStick>();
}

void addSticks(Canvas& canvas) {
    // The centres 0.15 and 0.85 are equally far from the middle, one stick for each thumb.
    VirtualStick& move =
        addStick(canvas, "MobileJoystickMove", Resources::load<Sprite>("QdEditor/Button_MobileJostic"), {0.15f, 0.8f});
    move.horizontalAxis = "Horizontal";
    move.verticalAxis = "Vertical";
    // Reaches the joystick that addStick put on the same knob, so this works only after that call.
    move.get<QdJoystick>()->isSetDoubleClick = true;

    VirtualStick& look = addStick(canvas, "MobileJoystickRotate", kit::discIcon("visibility"), {0.85f, 0.8f});
    // The right stick feeds the axes of the mouse, so looking around needs no input path of its
    // own. They report movement and not a position, hence isLikeMouse.
    look.horizontalAxis = "Mouse X";
    look.verticalAxis = "Mouse Y";
    look.isLikeMouse = true;
}

}  // namespace

Canvas& makeBuilderOverlay() {
    Canvas& canvas = kit::canvas(SceneObject::create("BuilderOverlay"), kit::layer::hud);
    // The sizes in the tables, such as 64 for a button and 20 for the edge, count as pixels on
    // this canvas.
    canvas.isInPixels = true;
    Overlay& overlay = canvas.object().add<Overlay>();
    canvas.object().add<kit::TouchLayout>();

    addSticks(canvas);
    addButtons(canvas, {.anchor = anchor::topLeft, .margin = edge}, toolButtons);
    addButtons(canvas, {.anchor = {0, 0.55f}, .margin = edge}, bodyButtons);  // between the clock panel and the stick
    Widget& placing = addButtons(canvas, {.anchor = anchor::bottom, .margin = edge}, placingButtons);
    // Added after the table's buttons, so it ends the row. addButton has bound the press, and this
    // binds the release, which lets the overlay tell how long the button is held.
    addButton(placing, overlay, placeButton, true).onRelease = action(overlay, &Overlay::onButtonMblFire1Up);

    // Under a plain object this is a canvas of its own, which scales with the window but hides with the overlay.
    addBuilderHints(kit::canvas(canvas.object().addChild("Advice").addChild("Canvas"), kit::layer::hud));
    return canvas;
}

}  // namespace taltrove::content
