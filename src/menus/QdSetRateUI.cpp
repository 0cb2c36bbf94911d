/*
 * Shows the rating question, and stores the "don't ask again" choice whichever way the player
 * leaves.
 */
#include "menus/QdSetRateUI.h"

#include "core/QdGlbOptions.h"
#include "core/QdSceenRetSteck.h"

namespace taltrove {

void QdSetRateUI::onStart() {
    QdGlbOptions::Init();
    setCaption(TXT_InfoText, IDsInfo::Ask_Rate);
    setCaption(TXT_ToggleNotAskAgain, IDsInfo::Ask_RateNo);
    TGL_NotAskAgain->setOn(QdGlbOptions::isDontAskRateAgain);
}

void QdSetRateUI::onFrame() {
    if (isBackPressed()) onButtomExit();
}

void QdSetRateUI::readForm() {
    QdGlbOptions::isDontAskRateAgain = TGL_NotAskAgain->isOn();
    QdGlbOptions::SaveGame();
}

// Exits first, so the choice is saved and the return scene requested before the shop opens.
void QdSetRateUI::onButtomOk() {
    onButtomExit();
    QdGlbOptions::goToOsShop();
}

void QdSetRateUI::onButtomExit() {
    PlayButton(true);
    readForm();
    QdSceenRetSteck::LoadReturn();
}

}  // namespace taltrove
