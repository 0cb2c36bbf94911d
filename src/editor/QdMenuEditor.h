#pragma once

#include <vector>

#include "editor/FileListMenu.h"

namespace taltrove {

class Button;
class Image;

/// The menu of the locations of one terrain, which the player chooses.
class QdMenuEditor : public FileListMenu {
public:
    QdMenuEditor() : FileListMenu(QdFilesType::Locations) {}

    // One for each terrain, in the order of the terrain table
    std::vector<Handle<Text>> TerrainText;
    std::vector<Handle<Image>> SelTerrainImages;
    Handle<Button> BtnNewGame;

    void onButtomTerrain(int numTerrain);
    void onButtomTerrainNew() override;

private:
    void onStart() override;

    void setTerrainTexts();
    /// Marks the current terrain, and offers a new location when there is one.
    void setSelImages();
    void setSelImages(int iSel);
    void clearSelImages();
};

}  // namespace taltrove
