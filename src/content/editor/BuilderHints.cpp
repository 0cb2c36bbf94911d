/*
 * Fills a canvas with key hints and a status line for the builder. Each hint carries a small test
 * of the editor's shared state that tells whether its keys apply, while the status line works out
 * its text anew in each late frame. The tests build on one another, and most of those about the
 * hand go through held().
 */
#include "content/editor/BuilderHints.h"

#include <fmt/format.h>

#include "content/kit/KeyHints.h"
#include "core/QdGlbOptions.h"
#include "core/QdLocale.h"
#include "editor/QdEditorGUI.h"
#include "editor/QdLabirintGen.h"
#include "location/QdItem.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdMenuManager.h"
#include "texts/Words.h"

namespace taltrove::content {
namespace {

/// None while a maze is still on its way into the hand.
const QdItem* held() {
    return QdEditorGUI::isDoLoadLabir ? nullptr : QdEditorGUI::heldItem();
}

// clang-format off
bool always()        { return true; }
bool isRoaming()     { return !QdGlbOptions::isEditorMode; }
bool isFlying()      { return QdGlbOptions::CurPlayer && QdGlbOptions::CurPlayer->isFlyMode; }
bool isInTakeMode()  { return QdEditorGUI::me1 && QdEditorGUI::me1->isTakeMode; }
// Take mode with an empty hand, when a click picks something and does not place it.
bool isPicking()     { return isInTakeMode() && !QdEditorGUI::GobjForSet; }
bool isHolding()     { return held() != nullptr; }
// held() may be null, so it is asked before the object is looked into.
bool holdsScalable() { return held() && held()->isScale; }
bool holdsMaze()     { return held() && held()->isLabirint; }
bool holdsTaken()    { return held() && isInTakeMode(); }
// Excludes holdsTaken, so that Esc has one meaning at a time: back to the palette, or delete what
// was taken from the location.
bool mayGoBack()     { return !isRoaming() && !holdsTaken(); }
// clang-format on

std::string statusText() {
    // A growing maze comes before the text for picking. The progress is a fraction, so 0.42 is
    // shown as 42%.
    if (QdEditorGUI::isDoLabirMake && QdLabirintGen::me1)
        return fmt::format("{}  {:.0f}%", QdEditorGUI::curObjTitle, 100 * QdLabirintGen::me1->progress);
    if (!isPicking()) return "";
    constexpr Word byMode[] = {Word::PickNothing, Word::PickToTake, Word::PickToDelete};
    // The take type is used as an index, so its values must stay 0 to 2 in the order of this
    // array: nothing, take, delete.
    return wordFor(byMode[int(QdMenuManager::GraviTakeType)]);
}

class StatusLine : public Component {
public:
    Handle<Text> line;

private:
    void onLateFrame() override {
        line->text = statusText();
        // An empty label would still show its padded glass surface, so the whole line is hidden.
        line->show(!line->text.empty());
    }
};

}  // namespace

void addBuilderHints(Canvas& canvas) {
    using namespace kit::cap;
    // The wording is looked up here, once, while the tests are handed over as functions that can
    // be asked again later. Several hints may name the same key, such as PgUp, because their tests
    // tell them apart.
    const kit::KeyHint hints[] = {
        {isRoaming, {"W", "A", "S", "D"}, {"LS"}, wordFor(Word::Move)},
        {isRoaming, {"PgUp"}, {padUp}, QdLocale::getGUIButtonString(IDsGUIButton::MainMenuEditor)},
        {isRoaming, {"PgDn"}, {padDown}, wordFor(Word::TopView)},
        {isPicking, {leftClick}, {"RT"}, wordFor(Word::Take)},
        {isHolding, {leftClick}, {"RT"}, wordFor(Word::Place)},
        {holdsMaze, {"E"}, {"X"}, wordFor(Word::DropToGround)},
        {isHolding, {"B"}, {"R3"}, wordFor(Word::LeaveInAir)},
        {isHolding, {"Alt", mouse}, {"RB", "RS"}, wordFor(Word::MoveInHand)},
        {isHolding, {"<", ">"}, {padLeft, padRight}, wordFor(Word::Turn)},
        {holdsScalable, {"PgUp", "PgDn"}, {padUp, padDown}, wordFor(Word::Resize)},
        {always, {"V"}, {"Y"}, wordFor(Word::Fly)},
        {isFlying, {"Q", "Z"}, {"LB", "LS"}, wordFor(Word::RiseAndSink)},
        {always, {"Tab"}, {"Start"}, wordFor(Word::FreePointer)},
        {mayGoBack, {"Esc"}, {"B"}, wordFor(Word::ToPalette)},
        {holdsTaken, {"Esc"}, {"B"}, wordFor(Word::Delete)},
    };
    kit::addKeyHints(canvas, hints);

    Text& status = kit::label(canvas, "", kit::Role::Strong, {.anchor = anchor::top, .margin = theme::margin});
    status.padding = {20, 10};
    status.surface = {theme::glass, theme::controlRadius};
    // The line is set as soon as the component exists, because onLateFrame writes through it.
    canvas.object().add<StatusLine>().line = status;
}

}  // namespace taltrove::content
