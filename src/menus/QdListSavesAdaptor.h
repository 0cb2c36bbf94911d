#pragma once

#include "menus/FileList.h"

namespace taltrove {

class QdFiles;

using QdSavesModel = FileRowModel;
using QdSavesViewsHolder = FileRowViews;

/// Lists the game saves of the base location file.
class QdListSavesAdaptor : public FileList<QdSavesModel, QdSavesViewsHolder> {
public:
    static inline bool isNeadReload = false;  ///< Asks for the folder to be read again.

    std::shared_ptr<QdFiles> SaveItems;

    void LoadData(std::shared_ptr<QdFiles> pSaveItems);

private:
    void onFrame() override;
    void UpdateViewsHolder(QdSavesViewsHolder& row) override { bindFileRow(row, true); }

    std::shared_ptr<QdFile> fileAt(int num) const override;
    QdSavesModel modelAt(int num) const override;
    bool open(const std::shared_ptr<QdFile>& save) override;
    void showDeleteDialog(int num) override;
};

}  // namespace taltrove
