/*
 * Holds one pending message in static fields and draws it as a modal box over the screen. Posting
 * only fills those fields; onGui() finds the text on its next pass, draws the box with the buttons
 * of its kind, and on an answer clears the text and runs the callback. A non-empty text is what
 * marks a message as pending, so posting an empty one shows nothing. onStart() must run before the
 * first drawing, since it provides the skin.
 */
#include "core/QdMsg.h"

#include <cmath>
#include <optional>
#include <span>

#include "core/QdLocale.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Gui.h"

namespace taltrove {
namespace {

using Answer = QdMsg::TypeButtonAnswer;

struct AnswerButton {
    IDsUIButton caption;
    float left;  // as a share of the box's width
    Answer answer;
};

constexpr AnswerButton okButtons[] = {{IDsUIButton::OK, 0.375f, Answer::Ok}};
constexpr AnswerButton yesNoButtons[] = {{IDsUIButton::YES, 0.125f, Answer::Yes},
                                         {IDsUIButton::NO, 0.625f, Answer::No}};
constexpr AnswerButton yesNoCancelButtons[] = {{IDsUIButton::YES, 0.0625f, Answer::Yes},
                                               {IDsUIButton::NO, 0.375f, Answer::No},
                                               {IDsUIButton::CANCEL, 0.6875f, Answer::Cancel}};

constexpr float textShare = 0.7f;  // of the box's height; the buttons lie under it

std::span<const AnswerButton> buttonsOf(QdMsg::TypeDialog kind) {
    switch (kind) {
        case QdMsg::TypeDialog::Ok: return okButtons;
        case QdMsg::TypeDialog::YesNO: return yesNoButtons;
        case QdMsg::TypeDialog::YesNoCancel: return yesNoCancelButtons;
        default: return {};
    }
}

Rect boxArea() {
    const Vec2 screen = Screen::size();
    // Both branches give 100 at a screen height of 400, so the box does not jump in size there.
    const float height = float(Screen::height() < 400 ? 100 : Screen::height() / 4);
    return {screen.x * 0.15f, (screen.y - height) / 2, screen.x * 0.7f, height};
}

/// Draws the box and returns the answer given in this pass. Escape gives the last button's, the harmless one.
std::optional<Answer> drawBox(const std::string& text, std::span<const AnswerButton> buttons, GuiSkin& skin) {
    const Gui::Modal modal;
    const Rect box = boxArea();
    const float buttonHeight = float(Screen::height() / 20);
    const float margin = buttonHeight / 2;
    skin.box.text.size = std::trunc(buttonHeight * 0.7f);
    skin.button.text.size = std::trunc(buttonHeight * 0.8f);
    // With buttons, the last padding keeps the text out of the lower 30% of the box, where they
    // are drawn.
    skin.box.padding = {margin, margin / 2, margin, buttons.empty() ? margin / 2 : box.height * (1 - textShare)};
    Gui::box(box, text, skin.box);

    std::optional<Answer> answer;
    for (const AnswerButton& button : buttons) {
        const Rect area{box.x + box.width * button.left, box.y + box.height * textShare, box.width / 4, buttonHeight};
        if (Gui::button(area, QdLocale::getUIButtonString(button.caption), skin.button)) answer = button.answer;
    }
    // Runs after the buttons, so Escape overrides a click made in the same pass. A box without
    // buttons never yields an answer and stays until its text is cleared or replaced.
    if (!buttons.empty() && modal.wasEscapePressed()) answer = buttons.back().answer;
    // Enter answers only when there is no choice to make.
    if (buttons.size() == 1 && modal.wasEnterPressed()) answer = buttons.front().answer;
    return answer;
}

}  // namespace

void QdMsg::msgBox(std::string text, TypeDialog kind, Callback callback) {
    ErrorTxt = std::move(text);
    ErrorTypeAns = kind;
    ErrorAnswer = -1;
    CallBackFunk = std::move(callback);
}

void QdMsg::notify(std::string text) {
    // News that arrives while a message is pending is dropped, not queued.
    if (ErrorTxt.empty()) msgBox(std::move(text));
}

void QdMsg::msgTxt(std::string text) {
    msgBox(std::move(text), TypeDialog::None);
}

void QdMsg::reset() {
    // The callback is neither called nor cleared; it cannot run while the text is empty, and
    // msgBox() replaces it.
    ErrorTxt.clear();
    ErrorTypeAns = TypeDialog::None;
    ErrorAnswer = -1;
}

void QdMsg::onStart() {
    if (!ErrSkin) ErrSkin = std::make_shared<GuiSkin>();
    ErrSkin->box.text.wraps = true;
    ErrSkin->box.surface = {theme::panel, theme::panelRadius, theme::outline, 1, theme::margin};
}

void QdMsg::onGui() {
    isShowMsg = !ErrorTxt.empty();
    if (!isShowMsg) return;
    Input::needFreePointer();

    const std::optional<Answer> answer = drawBox(ErrorTxt, buttonsOf(ErrorTypeAns), *ErrSkin);
    if (ErrorTypeAns == TypeDialog::Ok) ErrorAnswer = answer ? 1 : -1;
    if (!answer) return;
    // Cleared before the callback runs; clearing afterwards would erase a message that the
    // callback posts.
    ErrorTxt.clear();
    if (const Callback callback = CallBackFunk) callback(*answer);  // a copy, for it may post the next message
}

}  // namespace taltrove
