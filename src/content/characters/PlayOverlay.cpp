/*
 * Lays out what play draws for touch and for aiming: the sticks and buttons, the single use
 * button, and the player's arrowhead. The first two start from pixelCanvas(), whose TouchLayout
 * then places what addButton() and addStick() put on the canvas. Each press is bound to a method
 * of the overlay component on that same canvas, so the component is added before its buttons. The
 * three public functions share no state and can be called in any order.
 */
#include "content/characters/PlayOverlay.h"

#include "character/PlayerMarker.h"
#include "character/QdJoystick.h"
#include "character/QdMobileControl.h"
#include "character/QdUseControlUI.h"
#include "character/vok_zel_MobileJoystick.h"
#include "content/kit/Icons.h"
#include "content/kit/TouchLayout.h"
#include "core/QdGlbOptions.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "play/QdAvatarForViewCamera.h"

namespace taltrove::content {
namespace {

using Overlay = QdMobileControl;

// Shares of the window, and distances from there in buttons. The buttons stand round the sticks, in reach of a thumb.
const Vec2 moveStick{0.15f, 0.8f}, lookStick{0.85f, 0.8f};
// Measured in buttons from the stick or anchor, with y growing downwards: upLeft is 1.3 buttons to
// the left and 1.2 above.
const Vec2 upLeft{-1.3f, -1.2f}, upRight{1.3f, -1.2f}, toLeft{-1.8f, 0}, toRight{1.8f, 0};

// One row of the table below. The handler is a pointer to a member function, bound to the overlay
// only when the button is made, so the table can be constant and exist before any overlay does.
struct OverlayButton {
    const char* name;
    const char* symbol;  // none where the overlay picks the picture
    void (Overlay::*handler)();
    Vec2 point;
    Vec2 away;  // buttons that are never shown together share a place
};

// clang-format off
const OverlayButton buttons[] = {
    {"MobileCrouch",      "keyboard_double_arrow_down", &Overlay::onButtonCroush,         moveStick,      upLeft},
    {"MobileStanding",    "accessibility",              &Overlay::onButtonStanding,       moveStick,      upLeft},
    {"MobileWalk",        "directions_walk",            &Overlay::onButtonWalk,           moveStick,      upRight},
    {"MobileRun",         "directions_run",             &Overlay::onButtonRun,            moveStick,      upRight},
    {"MobileChgType",     "",                           &Overlay::onButtonMblChgType,     moveStick,      toRight},
    {"MobileJumpButton",  "keyboard_double_arrow_up",   &Overlay::onButtonMblJumpDown,    lookStick,      upRight},
    {"MobileViewZoomAdd", "zoom_in",                    &Overlay::onButtonMblViewZoomAdd, lookStick,      upRight},
    {"MobileReLoad",      "autorenew",                  &Overlay::onButtonMblReLoad,      lookStick,      upLeft},
    {"MobileZoom",        "",                           &Overlay::onButtonMblZoom,        lookStick,      toLeft},
    {"MobileViewZoomSub", "zoom_out",                   &Overlay::onButtonMblViewZoomSub, lookStick,      toLeft},
    {"MobileFire2",       "sports_mma",                 &Overlay::onButtonMblFire2,       anchor::bottom, {-1.125f, -0.8f}},
    {"MobileFire4",       "sports_martial_arts",        &Overlay::onButtonMblFire4,       anchor::bottom, {0, -0.8f}},
    {"MobileFire6",       "bolt",                       &Overlay::onButtonMblFire6,       anchor::bottom, {1.125f, -0.8f}},
};
// clang-format on

Canvas& pixelCanvas(const char* name) {
    // The layout is added here because addButton() and addStick() fetch it from the canvas without
    // a check. A canvas made in another way would have to bring its own.
    Canvas& canvas = kit::canvas(SceneObject::create(name), kit::layer::hud);
    canvas.isInPixels = true;
    canvas.object().add<kit::TouchLayout>();
    return canvas;
}

// The button is created with an empty size and place, since the layout is what positions it, from
// the share of the window and the distance in buttons. The picture and the action are moved in, so
// the caller gives them up.
Button& addButton(Canvas& canvas, const char* name, SpritePtr picture, Vec2 point, Vec2 away, Action onPress) {
    Button& button = kit::spriteButton(canvas, name, std::move(picture), {}, {});
    canvas.get<kit::TouchLayout>()->put(button, point, away);
    button.onPress = std::move(onPress);
    button.object().add<QdBottonUI>();
    return button;
}

// Number 1 puts the ring at the left place and any other number at the right. The ring goes to the
// layout, while the knob is an image of its own that must take the pointer to be dragged.
void addStick(Canvas& canvas, const char* name, int number, SpritePtr picture) {
    canvas.get<kit::TouchLayout>()->addStickRing(number == 1 ? moveStick : lookStick);
    Image& knob = kit::image(canvas, name, std::move(picture), {});
    knob.takesPointer = true;
    knob.object().add<QdJoystick>();
    auto& stick = knob.object().add<vok_zel_MobileJoystick>();
    stick.JoystickNumber = number;
    stick.MovementRange = QdGlbOptions::JosticMovementRange;
    // The same 0.15 serves both sticks: counted from the right edge it falls at 0.85, the x of
    // lookStick. Moving one stick means keeping these two constants mirrored, or knob and ring
    // part.
    stick.StartPosPers = moveStick;  // each counts from its own side
    stick.MobileControlObg = canvas.object();
}

}  // namespace

Canvas& makePlayOverlay() {
    Canvas& canvas = pixelCanvas("PlayOverlay");
    Overlay& overlay = canvas.object().add<Overlay>();
    addStick(canvas, "MobileJoystickMove", 1, Resources::load<Sprite>("QdEditor/Button_MobileJostic"));
    addStick(canvas, "MobileJoystickRotate", 2, kit::discIcon("gps_fixed"));
    // Handlers are bound to this one overlay, which lives on the returned canvas together with the
    // buttons.
    for (const OverlayButton& button : buttons)
        addButton(canvas, button.name, kit::discIcon(button.symbol), button.point, button.away,
                  action(overlay, button.handler));
    return canvas;
}

void makeUseOverlay() {
    Canvas& canvas = pixelCanvas("UseOverlay");
    auto& overlay = canvas.object().add<QdUseControlUI>();
    Button& button = addButton(canvas, "MobileUse1", kit::discIcon("touch_app", true), anchor::centre, {1.4f, 1},
                               action(overlay, &QdUseControlUI::onButtonMblUse1));
    // The key cap is only for play without touch sticks. With them the button stays bare, but it
    // is made and bound in both cases.
    if (QdGlbOptions::isUseMobileJoystick) return;
    Text& key = kit::label(button, "E", kit::Role::Strong, {26, 26, anchor::bottomRight});
    key.style.size = 16;
    key.style.align = anchor::centre;
    key.surface = {theme::glass, 6, theme::faded(theme::white, 0.4f)};
}

void makePlayerMarker() {
    const MaterialPtr paint = Material::unlit(theme::accent, nullptr, Blend::Alpha);
    // Drawn even where something stands between it and the camera, such as a roof seen from above.
    // Without fog it also keeps its full colour from a distance.
    paint->ignoresDepth = true;
    paint->hasFog = false;

    SceneObject& marker = SceneObject::create("PlayerMarker");
    SceneObject& shape = marker.addChild("Arrowhead");
    shape.add<MeshRenderer>().setMaterial(paint);
    auto& arrowhead = shape.add<QdAvatarForViewCamera>();
    arrowhead.width = 0.5f;
    arrowhead.height = 0.7f;
    marker.add<PlayerMarker>().arrowhead = arrowhead;
}

}  // namespace taltrove::content
