#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editor/QdEditorItem.h"
#include "engine/scene/Component.h"
#include "location/QdFilesType.h"

namespace taltrove {

class QdFile;
class QdFiles;

/// The rows of one category of the catalogue: its items or, for templates and mazes, the files of one folder.
class QdEditorItems : public Component {
public:
    /// The rows are there before a list asks for them.
    static constexpr int order = stepOrder::standard - 1;

    Qd_CategoryType CategoryType = Qd_CategoryType::Material;
    QdFileSubCateogory SubCategoryType = QdFileSubCateogory::Dft;
    SpritePtr DftIconSprite;  ///< For files, and for items without an icon.
    std::vector<std::shared_ptr<QdEditorItem>> EditorItems;

    std::string curPrefixName;  ///< The terrain that the listed files must name.
    QdFilesType FilesType = QdFilesType::None;
    bool isLoadFromDir = false;
    std::shared_ptr<QdFiles> QdFilesTempl;

    int getCount() const;
    /// Null in a list of files.
    std::shared_ptr<QdEditorItem> getItem(int i) const;
    /// Null in a list of items.
    std::shared_ptr<QdFile> getQdFile(int i) const;
    std::string getTitle(int i) const;
    SpritePtr getIconSprite(int i) const;

    // A file counts and costs -1, and can always be used
    int getNumItem(int i) const;
    int getCostPerNumItem(int i) const;
    int getMaxNumCost(int i) const;
    bool isNeadBuy(int i) const;
    bool isMayBeBuy(int i) const;
    bool isUse(int i) const { return getNumItem(i) != 0; }

    void loadSaveVals();

private:
    void onStart() override;
    void listFiles(QdFilesType type, std::string terrain);
};

}  // namespace taltrove
