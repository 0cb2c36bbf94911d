/*
 * Adds what a location shows while it is played: the referee, the score plate with its clock, and
 * the dialog at the end. The widgets are made here and handed to QdPlayerInfoUI, QdTimer and
 * QdGameOver, which fill in texts and figures. Only the score display is returned to the menu
 * manager; the referee and the game-over form stand on scene objects of their own.
 */
#include "content/scenes/PlayInterface.h"

#include "content/kit/Icons.h"
#include "content/kit/Widgets.h"
#include "content/sounds/PlaySounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Clock.h"
#include "play/QdGameOver.h"
#include "play/QdMenuManager.h"
#include "play/QdPlayerInfoUI.h"
#include "play/QdRuleReferee.h"
#include "play/QdTimer.h"

namespace taltrove::content {

namespace {

constexpr float figureSize = 26;
constexpr Place snug{};

// Makes one line of HUD text in a common size. It never wraps, so a growing number widens the
// plate instead of breaking onto a second line.
Text& figure(Widget& parent, std::string name, Color color = theme::text) {
    Text& text = kit::named(std::move(name), kit::label(parent, "", kit::Role::Hud, snug));
    text.style.size = figureSize;
    text.style.color = color;
    text.style.wraps = false;
    return text;
}

// The name serves both as the icon's and as the object's. The object is returned rather than the
// widget, so that a display can hold the whole icon.
SceneObject& symbol(Widget& parent, const std::string& name) {
    const Place place{.width = figureSize, .height = figureSize};
    return kit::image(parent, name, kit::icon(name, theme::accent), place).object();
}

void addClock(Widget& plate) {
    Widget& line = kit::row(plate, {.anchor = anchor::left}, 8);
    // The clock sits on the plate's object and gets both icons and both figures, placed side by
    // side in one row.
    QdTimer& clock = plate.object().add<QdTimer>();
    clock.TimeIcon = symbol(line, "timer");
    clock.PauseIcon = symbol(line, "pause");
    clock.TXT_timeLimit = figure(line, "Time left");
    clock.TXT_timeCurrent = figure(line, "Time played");
}

/// Points that were just won or lost stand above the aim mark, within the corner of the eye.
Text& scoreChange(Canvas& canvas, std::string name, Color color) {
    Text& text = figure(canvas, std::move(name), color);
    text.style.face = Typeface::Black;
    text.place.anchor = {0.5f, 0.16f};
    return text;
}

QdPlayerInfoUI& addScoreDisplay() {
    SceneObject& host = SceneObject::create("Score display");
    Canvas& canvas = kit::canvas(host, kit::layer::hud);
    Widget& plate = kit::row(canvas, {.anchor = anchor::topLeft, .offset = {16, 14}}, 8);
    plate.surface = {.color = theme::glass, .radius = theme::controlRadius};
    plate.padding = {14, 8};

    QdPlayerInfoUI& display = host.add<QdPlayerInfoUI>();
    // Adds an icon and its figure to the plate, in that order, and returns both. The padding
    // behind the figure sets one counter apart from the next.
    const auto counter = [&](const std::string& icon, std::string name) {
        SceneObject& image = symbol(plate, icon);
        Text& text = figure(plate, std::move(name));
        text.padding.right = 12;
        return std::pair<Handle<SceneObject>, Handle<Text>>{image, text};
    };
    // The score keeps only its figure, while targets and bullets also keep the icon, so that their
    // displays can treat the two together.
    display.TXT_curScope = counter("star", "Score").second;
    std::tie(display.Img_target, display.TXT_LimTarget) = counter("track_changes", "Targets");
    std::tie(display.Img_bullet, display.TXT_LimBullet) = counter("view_week", "Bullets");
    addClock(plate);
    display.TXT_AddScope = scoreChange(canvas, "Points won", theme::accent);
    display.TXT_SubScope = scoreChange(canvas, "Points lost", theme::danger);
    return display;
}

Text& centred(Text& text) {
    text.style.align = anchor::centre;
    return text;
}

/// Brings a canvas in slowly enough for the last target to be seen bursting. A player who is still firing presses
/// none of its buttons.
class FadeIn : public Component {
    // Starting again from 0 each time makes the dialog fade in anew whenever it is enabled.
    void onEnable() override { show(age = 0); }
    // Counts real time, so the fade does not depend on how fast the game's own time runs.
    void onLateFrame() override { show(age += Clock::realDelta()); }

    void show(float seconds) const {
        Canvas& canvas = *get<Canvas>();
        canvas.opacity = smoothProgress(0.45f, 0.8f, seconds);
        // Until 0.45 seconds have passed the opacity is 0 and presses are ignored. From then on
        // the buttons work, even before the canvas is fully opaque at 0.8.
        canvas.isInteractive = canvas.opacity > 0;
    }

    float age = 0;
};

void addGameOverDialog() {
    SceneObject& host = SceneObject::create("Game over");
    QdGameOver& form = host.add<QdGameOver>();
    // The form and its sound sit on the host and the canvas on a child, so hiding the canvas does
    // not take them with it.
    host.add<AudioSource>().isPositional = false;
    form.victorySound = victorySound();
    form.defeatSound = defeatSound();

    const kit::Dialog dialog = kit::dialog(host.addChild("Dialog"), 560);
    form.DlgCanvas = dialog.canvas;
    dialog.canvas.object().add<FadeIn>();
    form.TXT_Title = centred(dialog.title);
    dialog.title.style.size = theme::bodyText;
    dialog.title.style.color = theme::mutedText;
    form.TXT_Result = centred(kit::label(dialog.body, "", kit::Role::Title));
    form.TXT_Result->style.size = 56;
    form.TXT_Result->style.face = Typeface::Black;
    kit::divider(dialog.body);
    form.TXT_Text = centred(kit::label(dialog.body));
    form.TXT_Text->style.size = figureSize;

    form.TXT_BtnOk = kit::button(dialog.buttons, "", action(form, &QdGameOver::onBtnOk)).label;
    form.Btn_Repiat = kit::button(dialog.buttons, "", action(form, &QdGameOver::onBtnRepiat), kit::Tone::Primary);
    // Both primary buttons are always built and kept as handles, along with their labels, which
    // leaves it to the form which of them to offer.
    form.Btn_NextGame = kit::button(dialog.buttons, "", action(form, &QdGameOver::onBtnNextLevel), kit::Tone::Primary);
    form.TXT_BtnRepiat = form.Btn_Repiat->label;
    form.TXT_NextGame = form.Btn_NextGame->label;
}

}  // namespace

void addPlayInterface(QdMenuManager& controller) {
    SceneObject::create("Referee").add<QdRuleReferee>();
    controller.PlayerInfo = addScoreDisplay();
    addGameOverDialog();
}

}  // namespace taltrove::content
