#include "content/characters/PlayOverlay.h"

#include "character/PlayerMarker.h"
#include "character/QdJoystick.h"
#include "character/QdMobileControl.h"
#include "character/QdUseControlUI.h"
#include "character/vok_zel_MobileJoystick.h"
#include "content/kit/StickRing.h"
#include "content/kit/Widgets.h"
#include "core/QdGlbOptions.h"
#include "editor/QdEditorGUI.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "play/QdAvatarForViewCamera.h"

namespace taltrove::content {
namespace {

using Overlay = QdMobileControl;

constexpr float edge = 20, buttonGap = 8;  // pixels
const Vec2 stickPlace{0.15f, 0.8f};
const Vec2 overMoveStick{0, 0.52f}, overLookStick{1, 0.52f}, betweenSticks{0.5f, 1};

struct OverlayButton {
    const char* name;
    const char* symbol;  // none where the overlay picks the picture
    void (Overlay::*handler)();
    Vec2 anchor;
    float column;  // buttons that are never shown together share one
};

// clang-format off
const OverlayButton buttons[] = {
    {"MobileChgType",     "",                           &Overlay::onButtonMblChgType,     overMoveStick,  2},
    {"MobileCrouch",      "keyboard_double_arrow_down", &Overlay::onButtonCroush,         overMoveStick,  0},
    {"MobileStanding",    "accessibility",              &Overlay::onButtonStanding,       overMoveStick,  0},
    {"MobileWalk",        "directions_walk",            &Overlay::onButtonWalk,           overMoveStick,  1},
    {"MobileRun",         "directions_run",             &Overlay::onButtonRun,            overMoveStick,  1},
    {"MobileJumpButton",  "keyboard_double_arrow_up",   &Overlay::onButtonMblJumpDown,    overLookStick,  0},
    {"MobileViewZoomAdd", "zoom_in",                    &Overlay::onButtonMblViewZoomAdd, overLookStick,  0},
    {"MobileReLoad",      "autorenew",                  &Overlay::onButtonMblReLoad,      overLookStick, -1},
    {"MobileZoom",        "",                           &Overlay::onButtonMblZoom,        overLookStick, -2},
    {"MobileViewZoomSub", "zoom_out",                   &Overlay::onButtonMblViewZoomSub, overLookStick, -2},
    {"MobileFire2",       "sports_mma",                 &Overlay::onButtonMblFire2,       betweenSticks, -1},
    {"MobileFire4",       "sports_martial_arts",        &Overlay::onButtonMblFire4,       betweenSticks,  0},
    {"MobileFire6",       "bolt",                       &Overlay::onButtonMblFire6,       betweenSticks,  1},
};
// clang-format on

Canvas& pixelCanvas(const char* name) {
    QdEditorGUI::calkScaleButton();
    Canvas& canvas = kit::canvas(SceneObject::create(name), kit::layer::hud);
    canvas.isInPixels = true;
    return canvas;
}

Place buttonPlace(Vec2 anchor, Vec2 cell) {
    const Vec2 size{QdEditorGUI::WidthButtonSt, QdEditorGUI::HightButtonSt};
    return {.width = size.x, .height = size.y, .anchor = anchor, .offset = cell * (size + buttonGap), .margin = edge};
}

Button& addButton(Canvas& canvas, const char* name, SpritePtr picture, const Place& place, Action onPress) {
    Button& button = kit::spriteButton(canvas, name, std::move(picture), {}, place);
    button.onPress = std::move(onPress);
    button.object().add<QdBottonUI>();
    return button;
}

void addStick(Canvas& canvas, const char* name, int number, SpritePtr picture) {
    const Vec2 centre{number == 1 ? stickPlace.x : 1 - stickPlace.x, stickPlace.y};
    kit::stickRing(canvas, centre);
    Image& knob = kit::image(canvas, name, std::move(picture), buttonPlace(centre, Vec2{0}));
    knob.takesPointer = true;
    knob.object().add<QdJoystick>();
    auto& stick = knob.object().add<vok_zel_MobileJoystick>();
    stick.JoystickNumber = number;
    stick.MovementRange = QdGlbOptions::JosticMovementRange;
    stick.StartPosPers = stickPlace;
    stick.MobileControlObg = canvas.object();
}

}  // namespace

Canvas& makePlayOverlay() {
    Canvas& canvas = pixelCanvas("PlayOverlay");
    Overlay& overlay = canvas.object().add<Overlay>();
    addStick(canvas, "MobileJoystickMove", 1, Resources::load<Sprite>("QdEditor/Button_MobileJostic"));
    addStick(canvas, "MobileJoystickRotate", 2, kit::discIcon("gps_fixed"));
    for (const OverlayButton& button : buttons)
        addButton(canvas, button.name, kit::discIcon(button.symbol), buttonPlace(button.anchor, {button.column, 0}),
                  action(overlay, button.handler));
    return canvas;
}

void makeUseOverlay() {
    Canvas& canvas = pixelCanvas("UseOverlay");
    auto& overlay = canvas.object().add<QdUseControlUI>();
    Button& button =
        addButton(canvas, "MobileUse1", kit::discIcon("touch_app", true), buttonPlace(anchor::centre, {1.3f, 0.9f}),
                  action(overlay, &QdUseControlUI::onButtonMblUse1));
    if (QdGlbOptions::isUseMobileJoystick) return;
    Text& key = kit::label(button, "E", kit::Role::Strong, {26, 26, anchor::bottomRight});
    key.style.size = 16;
    key.style.align = anchor::centre;
    key.surface = {theme::glass, 6, theme::faded(theme::white, 0.4f)};
}

void makePlayerMarker() {
    const MaterialPtr paint = Material::unlit(theme::accent, nullptr, Blend::Alpha);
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
