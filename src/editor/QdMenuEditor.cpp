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
    const int selected = QdTerrainIO::getTerraiIndex(QdGlbOptions::curTerrainName);
    for (int i = 0; i < int(SelTerrainImages.size()); ++i) SelTerrainImages[i]->show(i == selected);
    BtnNewGame->show(selected >= 0 && QdGlbOptions::isEditorGame());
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
