#include "content/editor/BuilderOverlay.h"

#include "character/QdJoystick.h"
#include "character/QdMobileControlEdit.h"
#include "character/VirtualStick.h"
#include "content/kit/Icons.h"
#include "content/kit/StickRing.h"
#include "content/kit/Widgets.h"
#include "core/QdLocale.h"
#include "editor/BuilderGuide.h"
#include "engine/scene/Resources.h"
#include "texts/BuilderWords.h"

namespace taltrove::content {
namespace {

using Overlay = QdMobileControlEdit;
using Situation = BuilderGuide::Situation;
using Word = BuilderWord;

// Sticks and buttons, in pixels. The overlay gives them the size that suits the screen.

constexpr float edge = 20;
constexpr float buttonGap = 8;
constexpr Place standardButton{64, 64};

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
    {"MobileCrouch", Word::Crouch, &Overlay::onButtonCroush, "keyboard_double_arrow_down"},
    {"MobileStanding", Word::StandUp, &Overlay::onButtonStanding, "accessibility"},
    {"MobileJumpButton", Word::Jump, &Overlay::onButtonMblJumpDown, "keyboard_double_arrow_up"},
};
constexpr OverlayButton viewButtons[] = {
    {"MobileFly", Word::Fly, &Overlay::onButtonMblFly},
    {"MobileZoom", Word::Zoom, &Overlay::onButtonMblZoom},
    {"MobileViewZoomAdd", Word::ZoomIn, &Overlay::onButtonMblViewZoomAdd, "zoom_in"},
    {"MobileViewZoomSub", Word::ZoomOut, &Overlay::onButtonMblViewZoomSub, "zoom_out"},
};
constexpr OverlayButton placingButtons[] = {
    {"MobileCancel", Word::PutAway, &Overlay::onButtonMblCancel, "close"},
    {"MobileSetOnTerrain", Word::DropToGround, &Overlay::onButtonMblSetOnTerrain, "vertical_align_bottom"},
    {"MobileFire6", Word::LeaveInAir, &Overlay::onButtonMblFire6, "push_pin"},
};
constexpr OverlayButton placeButton{"MobileFire1", Word::Place, &Overlay::onButtonMblFire1, "check"};

Button& addButton(Widget& row, Overlay& overlay, const OverlayButton& spec, bool isLit = false) {
    Button& button = kit::spriteButton(row, spec.name, kit::discIcon(spec.symbol, isLit), {}, standardButton);
    button.onPress = action(overlay, spec.handler);
    button.tooltip = wordFor(spec.tip);
    button.object().add<QdBottonUI>();
    return button;
}

Widget& addButtons(Widget& parent, const Place& place, std::span<const OverlayButton> buttons) {
    Widget& row = kit::row(parent, place, buttonGap);
    for (const OverlayButton& button : buttons) addButton(row, *parent.object().getAbove<Overlay>(), button);
    return row;
}

VirtualStick& addStick(Canvas& canvas, const char* name, SpritePtr picture, Vec2 centre) {
    Widget& ring = kit::stickRing(canvas, centre);
    canvas.get<BuilderGuide>()->cues.push_back({ring, Situation::WithTouch});
    Image& knob = kit::image(ring, name, std::move(picture), standardButton);
    knob.takesPointer = true;
    knob.object().add<QdJoystick>();
    return knob.object().add<VirtualStick>();
}

void addSticks(Canvas& canvas) {
    VirtualStick& move =
        addStick(canvas, "MobileJoystickMove", Resources::load<Sprite>("QdEditor/Button_MobileJostic"), {0.15f, 0.8f});
    move.horizontalAxis = "Horizontal";
    move.verticalAxis = "Vertical";
    move.get<QdJoystick>()->isSetDoubleClick = true;

    VirtualStick& look = addStick(canvas, "MobileJoystickRotate", kit::discIcon("visibility"), {0.85f, 0.8f});
    look.horizontalAxis = "Mouse X";
    look.verticalAxis = "Mouse Y";
    look.isLikeMouse = true;
}

// Hints, in canvas units

constexpr float keyCapHeight = 25;
constexpr float keyColumnWidth = 116;
constexpr const char* mouse = "";  // a key cap that shows the mouse

struct Hint {
    Situation situation;
    std::vector<std::string> keys;
    std::string meaning;
};

std::vector<Hint> hints() {
    return {
        {Situation::Roaming, {"PgUp"}, QdLocale::getGUIButtonString(IDsGUIButton::MainMenuEditor)},
        {Situation::Roaming, {"PgDn"}, wordFor(Word::TopView)},
        {Situation::Picking, {mouse}, wordFor(Word::Take)},
        {Situation::Holding, {mouse}, wordFor(Word::Place)},
        {Situation::HoldingMaze, {"E"}, wordFor(Word::DropToGround)},
        {Situation::Holding, {"B"}, wordFor(Word::LeaveInAir)},
        {Situation::Holding, {"Alt", mouse}, wordFor(Word::MoveInHand)},
        {Situation::Holding, {"<", ">"}, wordFor(Word::Turn)},
        {Situation::HoldingScalable, {"PgUp", "PgDn"}, wordFor(Word::Resize)},
        {Situation::Always, {"V"}, wordFor(Word::Fly)},
        {Situation::Flying, {"Q", "Z"}, wordFor(Word::RiseAndSink)},
        {Situation::Always, {"Tab"}, wordFor(Word::FreePointer)},
        {Situation::Editing, {"Esc"}, wordFor(Word::ToPalette)},
    };
}

void addKeyCap(Widget& row, const std::string& key) {
    const Surface cap{theme::faded(theme::white, 0.14f), 6, theme::faded(theme::white, 0.2f)};
    if (key.empty()) {
        Image& picture = kit::image(row, "Mouse", kit::icon("mouse"), {keyCapHeight, keyCapHeight});
        picture.sprite->symbolScale = 0.7f;
        picture.surface = cap;
        return;
    }
    Text& name = kit::label(row, key, kit::Role::Strong, {key.size() == 1 ? keyCapHeight : fit, keyCapHeight});
    name.style.size = 15;
    name.style.align = anchor::centre;
    name.padding = {key.size() == 1 ? 0.0f : 7.0f, 0};
    name.surface = cap;
}

void addHints(Canvas& canvas, BuilderGuide& guide) {
    Widget& card = kit::column(canvas, {.anchor = anchor::bottomLeft, .margin = edge}, 3);
    card.padding = {12, 10, 16, 10};
    card.surface = {theme::faded(theme::glass, 0.8f), theme::controlRadius};
    guide.cues.push_back({card, Situation::WithKeyboard});

    for (const Hint& hint : hints()) {
        Widget& line = kit::row(card, {.anchor = anchor::left}, 0);
        Widget& keys = kit::row(line, {.width = keyColumnWidth}, 4);
        for (const std::string& key : hint.keys) addKeyCap(keys, key);
        kit::label(line, hint.meaning, kit::Role::Body, {}).style.size = 16;
        guide.cues.push_back({line, hint.situation});
    }
}

Text& addStatusLine(Canvas& canvas) {
    Text& status = kit::label(canvas, "", kit::Role::Strong, {.anchor = anchor::top, .margin = theme::margin});
    status.padding = {20, 10};
    status.surface = {theme::glass, theme::controlRadius};
    return status;
}

}  // namespace

Canvas& makeBuilderOverlay() {
    Canvas& canvas = kit::canvas(SceneObject::create("BuilderOverlay"), kit::layer::hud);
    canvas.isInPixels = true;
    Overlay& overlay = canvas.object().add<Overlay>();
    BuilderGuide& guide = canvas.object().add<BuilderGuide>();

    addSticks(canvas);
    addButtons(canvas, {.anchor = anchor::topLeft, .margin = edge}, toolButtons);
    Widget& side = kit::column(canvas, {.anchor = {0, 0.46f}, .margin = edge}, buttonGap);
    addButtons(side, {.anchor = anchor::left}, viewButtons);
    addButtons(side, {.anchor = anchor::left}, bodyButtons);
    Widget& placing = addButtons(canvas, {.anchor = anchor::bottom, .margin = edge}, placingButtons);
    addButton(placing, overlay, placeButton, true).onRelease = action(overlay, &Overlay::onButtonMblFire1Up);

    // Under a plain object this is a canvas of its own, which scales with the window but hides with the overlay.
    Canvas& advice = kit::canvas(canvas.object().addChild("Advice").addChild("Canvas"), kit::layer::hud);
    addHints(advice, guide);
    guide.status = addStatusLine(advice);
    return canvas;
}

}  // namespace taltrove::content
