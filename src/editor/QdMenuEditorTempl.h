/*
 * Opens the file list on the templates, and makes the template terrain the current one once the
 * base class has started.
 */
#pragma once

#include "core/QdGlbOptions.h"
#include "editor/FileListMenu.h"
#include "location/QdTerrainIO.h"

namespace taltrove {

/// The menu of the templates.
class QdMenuEditorTempl : public FileListMenu {
public:
    QdMenuEditorTempl() : FileListMenu(QdFilesType::Template) {}

private:
    void onStart() override {
        FileListMenu::onStart();
        QdGlbOptions::curTerrainName = QdTerrainIO::templateTerrain;
    }
};

}  // namespace taltrove
