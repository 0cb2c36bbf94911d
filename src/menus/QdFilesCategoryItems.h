#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "location/QdFilesType.h"

namespace taltrove {

class QdFile;
class QdFiles;
class QdRule;

/// The files of one type and sub-category. An index outside them reads as an unlocked file without name or rule.
struct QdFilesCategoryItem {
    QdFilesType CategoryType = QdFilesType::Locations;
    QdFileSubCateogory SubCategoryType = QdFileSubCateogory::Dft;
    SpritePtr CategorySprite{};
    SpritePtr DftItemSprite{};  ///< The icon of each of its files.
    std::string title{};
    std::shared_ptr<QdFiles> QdFilesTempl{};

    void setLacaleTitle();
    /// Reads the folder, anew at every call.
    void init();

    int getCount() const;
    std::shared_ptr<QdFile> getQdFile(int indexNum) const;
    /// The first file whose level is above that one.
    std::shared_ptr<QdFile> getNextLvl(int curLevel) const;
    std::string getTitle(int indexNum) const;
    std::shared_ptr<QdRule> getRule(int indexNum) const;
    bool getIsUse(int indexNum) const;
    bool getNoDel(int indexNum) const;
    SpritePtr getIconSprite(int /*indexNum*/) const { return DftItemSprite; }
};

/// The table of the categories of all file types.
class QdFilesCategoryItems : public Component {
public:
    std::vector<std::shared_ptr<QdFilesCategoryItem>> CategoryItems;

    int getCount(QdFilesType pType) const;
    /// Both give a table index, or -1 when there is no such entry.
    int getFirstIndex(QdFilesType pType) const { return getNextIndex(pType, -1); }
    int getNextIndex(QdFilesType pType, int prevIndex) const;

    static std::string GetCategoryDir(QdFilesType pType);

private:
    void onStart() override;
};

}  // namespace taltrove
