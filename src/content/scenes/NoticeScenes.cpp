/*
 * Builds the rating prompt, the feedback screen and the notice of a received file on one common
 * frame. Each builder first makes its screen component, then lets addNotice set up stage, card and
 * logo, and fills the returned dialog with what differs. Texts that depend on the situation are
 * left to the component, which gets handles to the labels.
 */
#include "content/scenes/MenuScenes.h"
#include "content/scenes/MenuStage.h"
#include "location/QdReciveMenuUI.h"
#include "menus/FeedbackScreen.h"
#include "menus/QdSetRateUI.h"

// The screens that consist of one card under the game's name.
namespace taltrove::content {
namespace {

// Works for screens that have an onButtonTitle method and a MenuCanvas handle. The screen must
// exist before the call, as the logo's action is bound to it.
template <class Screen>
kit::Dialog addNotice(Screen& screen, float width) {
    menuStage();
    const kit::Dialog dialog = kit::dialog(SceneObject::create("MenuCanvas"), width);
    dialog.canvas.surface.color = theme::none;
    dialog.canvas.flow = Flow::Column;
    // Places logo and card together a little above the middle.
    dialog.canvas.justify = 0.45f;
    dialog.canvas.gap = 24;
    dialog.title.style.align = anchor::centre;
    // The dialog has already put its card on the canvas, so the logo must be moved to the front to
    // stand above it in the column.
    logo(dialog.canvas, 56, action(screen, &Screen::onButtonTitle)).transform().makeFirstSibling();
    addClickSound(dialog.canvas.object());
    screen.MenuCanvas = dialog.canvas;
    return dialog;
}

void addBackButton(const kit::Dialog& dialog, Action onClick) {
    kit::button(dialog.buttons, QdLocale::getUIButtonString(IDsUIButton::BACK), std::move(onClick));
}

void addStars(const kit::Dialog& dialog) {
    Widget& stars = kit::row(dialog.card, {}, 4);
    // The card already holds its title by now; as first child the row of stars comes above it.
    stars.transform().makeFirstSibling();
    for (int i = 0; i < 5; ++i) kit::image(stars, "Star", kit::icon("star", theme::accent), {56, 56});
}

}  // namespace

void buildRatePrompt() {
    auto& screen = SceneObject::create("QdSetRateUI").add<QdSetRateUI>();
    const kit::Dialog dialog = addNotice(screen, 640);
    addStars(dialog);
    // The question takes the place of the title, so this card has no heading besides it.
    screen.TXT_InfoText = dialog.title;
    screen.TGL_NotAskAgain = kit::toggle(dialog.body, "TGL_NotAskAgain", {}, {});
    screen.TXT_ToggleNotAskAgain = screen.TGL_NotAskAgain->label;
    addBackButton(dialog, action(screen, &QdSetRateUI::onButtomExit));
    kit::button(dialog.buttons, QdLocale::getUIButtonString(IDsUIButton::OK), action(screen, &QdSetRateUI::onButtomOk),
                kit::Tone::Primary);
}

void buildFeedback() {
    auto& screen = SceneObject::create("FeedbackScreen").add<FeedbackScreen>();
    const kit::Dialog dialog = addNotice(screen, 640);
    addStars(dialog);
    dialog.title.text = QdLocale::getInfoString(IDsInfo::Ask_Rate);
    // This card says everything in its title. The empty body is hidden so that it takes no room.
    dialog.body.show(false);
    addBackButton(dialog, action(screen, &FeedbackScreen::onButtonBack));
    kit::iconButton(dialog.buttons, "BtnStore", "rate_review", QdGlbOptions::goToOsShop, kit::Tone::Primary,
                    kit::buttonPlace);
}

void buildReceivedFile() {
    using Screen = QdReciveMenuUI;
    auto& screen = SceneObject::create("QdReciveMenuUI").add<Screen>();
    const kit::Dialog dialog = addNotice(screen, 820);
    screen.TXT_Header = dialog.title;

    dialog.body.surface = {theme::well, theme::controlRadius};
    dialog.body.padding = 20;
    screen.TextInfo = kit::label(dialog.body);
    screen.TextError = kit::label(dialog.body);
    // A third of white lightens the warning colour, which keeps the text readable on the well
    // behind it.
    screen.TextError->style.color = blend(theme::danger, theme::white, 0.35f);

    // Fills the caption through the reference and returns the button, so that the screen holds
    // both and can handle each of the three offers separately.
    const auto add = [&](const char* symbol, void (Screen::*handler)(), Handle<Text>& caption) -> Button& {
        Button& button = kit::button(dialog.buttons, "", action(screen, handler), kit::Tone::Primary);
        caption = button.label;
        return kit::withIcon(symbol, button);
    };
    // Made before the others, so it comes first in the row, and without the primary tone that
    // marks the offers.
    screen.TextExit = kit::button(dialog.buttons, "", action(screen, &Screen::onButtonExit)).label;
    screen.BtnSetToFrends = add("favorite", &Screen::onButtonSetToFrends, screen.TXT_SetToFrends);
    screen.BtnSetToFamiliar = add("groups", &Screen::onButtonSetToFamiliar, screen.TXT_SetToFamiliar);
    screen.BtnUpdateVersion = add("system_update_alt", &Screen::onUpdateVersion, screen.TXT_UpdateVersion);
}

}  // namespace taltrove::content
