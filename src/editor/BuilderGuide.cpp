/*
 * Shows the editor's hints that fit the moment. Every late frame, each cue's widget is shown or
 * hidden by testing its situation against the editor's and player's current state, and the status
 * line is rebuilt from the same state. Nothing is remembered between frames, so a hint follows a
 * change of state without being told.
 */
#include "editor/BuilderGuide.h"

#include <fmt/format.h>

#include "character/QdMobileControlEdit.h"
#include "core/QdGlbOptions.h"
#include "editor/QdEditorGUI.h"
#include "editor/QdLabirintGen.h"
#include "engine/ui/Text.h"
#include "location/QdItem.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdMenuManager.h"
#include "texts/BuilderWords.h"

namespace taltrove {
namespace {

using Situation = BuilderGuide::Situation;

bool isNow(Situation situation) {
    // While isDoLoadLabir is set nothing counts as held, which turns off all three Holding
    // situations.
    const QdItem* held = QdEditorGUI::isDoLoadLabir ? nullptr : QdEditorGUI::heldItem();
    switch (situation) {
        case Situation::Always: return true;
        case Situation::WithKeyboard: return !QdMobileControlEdit::isActiveMblCntrl;
        case Situation::WithTouch: return QdMobileControlEdit::isActiveMblCntrl;
        case Situation::Roaming: return !QdGlbOptions::isEditorMode;
        case Situation::Flying: return QdGlbOptions::CurPlayer && QdGlbOptions::CurPlayer->isFlyMode;
        case Situation::Editing: return QdGlbOptions::isEditorMode;
        case Situation::Holding: return held;
        case Situation::HoldingScalable: return held && held->isScale;
        case Situation::HoldingMaze: return held && held->isLabirint;
        case Situation::Picking: return QdEditorGUI::me1 && QdEditorGUI::me1->isTakeMode && !QdEditorGUI::GobjForSet;
    }
    return false;
}

std::string statusText() {
    // Maze progress takes precedence over the picking hint; a progress of 0.42 shows as "42%".
    if (QdEditorGUI::isDoLabirMake && QdLabirintGen::me1)
        return fmt::format("{}  {:.0f}%", QdEditorGUI::curObjTitle, 100 * QdLabirintGen::me1->progress);
    if (!isNow(Situation::Picking)) return "";
    // Indexed by the value of GraviTakeType, so the order must match that enumeration, and a new
    // mode needs an entry here.
    constexpr BuilderWord byMode[] = {BuilderWord::PickNothing, BuilderWord::PickToTake, BuilderWord::PickToDelete};
    return wordFor(byMode[int(QdMenuManager::GraviTakeType)]);
}

}  // namespace

void BuilderGuide::onLateFrame() {
    for (const Cue& cue : cues)
        if (cue.widget) cue.widget->show(isNow(cue.situation));
    if (!status) return;
    status->text = statusText();
    // An empty text hides the line.
    status->show(!status->text.empty());
}

}  // namespace taltrove
