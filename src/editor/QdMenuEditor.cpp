/*
 * Keeps the terrain marks of the menu in step with `QdGlbOptions::curTerrainName`. A click stores
 * the terrain's name there, and the marks are then worked out again from that name, as they are at
 * the start.
 */
#include "editor/QdMenuEditor.h"

#include "core/QdGlbOptions.h"
#include "core/QdLocale.h"
#include "engine/ui/Widgets.h"
#include "location/QdTerrainIO.h"

namespace taltrove {

void QdMenuEditor::onStart() {
    FileListMenu::onStart();
    setSelImages();
    setTerrainTexts();
}

void QdMenuEditor::setTerrainTexts() {
    for (int i = 0; i < int(TerrainText.size()); ++i) TerrainText[i]->text = QdLocale::getTerrainName(i);
}

void QdMenuEditor::setSelImages() {
    setSelImages(QdTerrainIO::getTerraiIndex(QdGlbOptions::curTerrainName));
}

void QdMenuEditor::setSelImages(int iSel) {
    clearSelImages();
    // An index outside the list, such as -1, leaves every mark and the new game button hidden,
    // since both were cleared first.
    if (iSel < 0 || iSel >= std::ssize(SelTerrainImages)) return;
    SelTerrainImages[iSel]->show(true);
    BtnNewGame->show(QdGlbOptions::isEditorGame());
}

void QdMenuEditor::clearSelImages() {
    for (const Handle<Image>& mark : SelTerrainImages) mark->show(false);
    BtnNewGame->show(false);
}

void QdMenuEditor::onButtomTerrain(int numTerrain) {
    QdGlbOptions::curTerrainName = QdTerrainIO::getTerrainName(numTerrain);
    setSelImages();
}

void QdMenuEditor::onButtomTerrainNew() {
    QdGlbOptions::curTeams.setDefault();
    FileListMenu::onButtomTerrainNew();
}

}  // namespace taltrove
