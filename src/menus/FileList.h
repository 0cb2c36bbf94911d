#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Clock.h"
#include "engine/ui/ListView.h"
#include "menus/Captions.h"
#include "menus/FileActions.h"
#include "menus/QdDelFileDlg.h"

namespace taltrove {

/// Seconds from loading a list to showing its rows.
inline constexpr float listFillDelay = 0.1f;

struct FileRowModel {
    std::string title;
    SpritePtr SprtButtonIcon;
    bool isNoDel = false;
    int num = 0;  ///< The file's place in its folder's list.
};

class FileRowViews : public ViewsHolder {
public:
    Handle<Text> TXT_title, TXT_Loading;
    Handle<Image> IMG_Select, IMG_Icon;
    Handle<Button> BTN_DeltemNum, BTN_ShareItem, BTN_SelectCategory;
    int num = -1;

    void CollectViews() override;
    void show(const FileRowModel& model, bool isSelected, bool mayDelete);
};

/// What the lists of files and of saves share: rows that open, share or delete their file.
/// `Model` derives from `FileRowModel`, `Holder` from `FileRowViews`.
template <class Model, class Holder>
class FileList : public ListAdapter<Model, Holder> {
public:
    int iSelect = -1;  ///< The row whose file is being opened.

    void onButtonClik(Holder& row) {
        const auto file = pressedFile(row);
        if (!file || !open(file)) return;
        iSelect = row.itemIndex;
        this->refreshRows();
    }

    void onButtonDelFile(Holder& row) {
        if (const auto file = pressedFile(row)) {
            QdDelFileDlg::curFile = file;
            showDeleteDialog(row.num);
        }
    }

    void onButtonShareClik(Holder& row) {
        if (const auto file = pressedFile(row)) shareFile(*file);
    }

protected:
    virtual std::shared_ptr<QdFile> fileAt(int num) const = 0;
    virtual Model modelAt(int num) const = 0;
    /// False when the screen stays.
    virtual bool open(const std::shared_ptr<QdFile>& file) = 0;
    virtual void showDeleteDialog(int num) = 0;

    /// Empties the list at once and fills it a moment later, in place of a fill that is still waiting.
    void refill(int count) {
        iSelect = -1;
        this->stopRoutines();
        this->SetItems({});
        this->start(FetchMoreItemsFromDataSourceAndUpdate(count));
    }

    void bindFileRow(Holder& row, bool mayDelete) {
        row.show(this->Data[row.itemIndex], row.itemIndex == iSelect, mayDelete);
        row.BTN_SelectCategory->onClick = [this, &row] { onButtonClik(row); };
        row.BTN_DeltemNum->onClick = [this, &row] { onButtonDelFile(row); };
        row.BTN_ShareItem->onClick = [this, &row] { onButtonShareClik(row); };
    }

private:
    static constexpr double pressInterval = 0.4 - 1e-4;  // Less a hair: a press exactly 0.4 s later counts.

    Routine FetchMoreItemsFromDataSourceAndUpdate(int count) {
        co_await waitSeconds(listFillDelay);
        std::vector<Model> models;
        for (int num = 0; num < count; ++num) models.push_back(modelAt(num));
        this->OnDataRetrieved(models);
    }

    /// None for a press that follows the last one too closely.
    std::shared_ptr<QdFile> pressedFile(const Holder& row) {
        if (pressBttonTime && Clock::preciseNow() - *pressBttonTime < pressInterval) return nullptr;
        pressBttonTime = Clock::preciseNow();
        return fileAt(row.num);
    }

    std::optional<double> pressBttonTime;
};

}  // namespace taltrove
