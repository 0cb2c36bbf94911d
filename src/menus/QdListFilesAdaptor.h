#pragma once

#include "menus/FileList.h"

namespace taltrove {

class QdRule;
struct QdFilesCategoryItem;

struct QdFileModel : FileRowModel {
    bool isUse = true;  ///< False for a locked level.
    std::shared_ptr<QdRule> rule;
};

class QdFileViewsHolder : public FileRowViews {
public:
    Handle<Image> IMG_isUse;  ///< The lock.
    Handle<Image> PNL_Rules;

    void CollectViews() override;
};

/// Lists the files of one category.
class QdListFilesAdaptor : public FileList<QdFileModel, QdFileViewsHolder> {
public:
    static inline bool isNeadReload = false;  ///< Asks for the folder to be read again, also from another scene.

    std::shared_ptr<QdFilesCategoryItem> EditorItems;

    void LoadData(std::shared_ptr<QdFilesCategoryItem> pEditorItems);

private:
    void onFrame() override;
    void UpdateViewsHolder(QdFileViewsHolder& row) override;

    std::shared_ptr<QdFile> fileAt(int num) const override;
    QdFileModel modelAt(int num) const override;
    bool open(const std::shared_ptr<QdFile>& file) override;
    void showDeleteDialog(int num) override;
};

}  // namespace taltrove
