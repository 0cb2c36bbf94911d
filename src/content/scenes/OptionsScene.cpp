/*
 * Builds the options screen: a card for the sound and two cards of switches, centred on a menu
 * page. Every control is bound to a method of QdOptionScene, which also receives the handles, so
 * that it can set their captions and states.
 */
#include "content/scenes/MenuScenes.h"
#include "content/scenes/MenuStage.h"
#include "menus/QdOptionScene.h"

namespace taltrove::content {
namespace {

using Options = QdOptionScene;

void addSoundCard(Options& screen, Widget& parent) {
    Widget& line = kit::row(kit::card(parent), kit::wide, 20);
    // Starts without a sprite, which leaves the picture for the button's state to the screen.
    screen.BtnAudMt =
        kit::spriteButton(line, "BtnAudMt", nullptr, action(screen, &Options::onButtonAudioMute), {64, 64});
    screen.SldrAudioVol = kit::slider(line, "SldrAudioVol", 0, 1);
    screen.SldrAudioVol->onChange = action(screen, &Options::onSldrAudioVol);
}

void addSwitches(Options& screen, Widget& parent) {
    // A pointer rather than a reference, because the lambda below looks at it anew on each call:
    // once it points to the second card, the same lambda adds its switches there.
    Widget* card = &kit::card(parent);
    // The name is passed on to the toggle as it is. The caption handle is the toggle's own label,
    // so it can only be taken after the toggle is made.
    const auto add = [&](const char* name, Handle<Toggle>& toggle, Handle<Text>& caption, void (Options::*handler)()) {
        toggle = kit::toggle(*card, name, action(screen, handler));
        caption = toggle->label;
    };
    add("ToggleUseMobileJoystick", screen.ToggleUseMobileJoystick, screen.TextToggleUseMobileJoystick,
        &Options::onToggleUseOneHand);

    card = &kit::card(parent);
    card->gap = 8;
    kit::label(*card, QdLocale::getInfoString(IDsInfo::INF_MODE_EDIT), kit::Role::Note).style.face = Typeface::Medium;
    add("ToggleRepeatSet", screen.ToggleRepeatSet, screen.TextToggleRepeatSet, &Options::onToggleAutoRepeatSet);
    add("ToggleRepeatSetInGrid", screen.ToggleRepeatSetInGrid, screen.TextToggleRepeatSetInGrid,
        &Options::onToggleAutoRepeatSetInGrid);
    add("ToggleRepeatSetTemplate", screen.ToggleRepeatSetTemplate, screen.TextToggleRepeatSetTemplate,
        &Options::onToggleAutoRepeatSetTemplate);
    add("ToggleRepeatMaterial", screen.ToggleRepeatMaterial, screen.TextToggleRepeatMaterial,
        &Options::onToggleAutoRepeatMaterial);
}

}  // namespace

void buildOptions() {
    menuStage();
    Options& screen = SceneObject::create("QdOptionScene").add<Options>();
    const kit::Page page = menuPage();
    page.back.onClick = action(screen, &Options::onButtomExit);
    page.title.text = QdLocale::getUIButtonString(IDsUIButton::OPTIONS);
    screen.MenuCanvas = page.canvas;
    screen.TextBack = page.back.label;
    logo(page.actions, 30, action(screen, &Options::onButtonTitle));

    page.body.justify = 0.5f;
    // The fixed width keeps the cards from stretching across a wide window.
    Widget& cards = kit::column(page.body, {.width = 820}, 16);
    addSoundCard(screen, cards);
    addSwitches(screen, cards);
}

}  // namespace taltrove::content
