/*
 * Binds a list row to its widgets and fills it from a row model.
 */
#include "menus/FileList.h"

namespace taltrove {

void FileRowViews::CollectViews() {
    collect(TXT_title, "QDEditorTitleText");
    collect(TXT_Loading, "QDEditorLoadingText");
    collect(IMG_Select, "QDEditorItemSelectImage");
    collect(IMG_Icon, "QDEditorIconImage");
    collect(BTN_DeltemNum, "QDEditorDelButton");
    collect(BTN_ShareItem, "QDFilesShareButton");
    collect(BTN_SelectCategory, "");
}

void FileRowViews::show(const FileRowModel& model, bool isSelected, bool mayDelete) {
    // Button handlers find the file by this number, so it must follow the model whenever the row
    // is filled again.
    num = model.num;
    setCaption(TXT_title, model.title);
    setCaption(TXT_Loading, IDsInfo::INF_Loading);
    if (model.SprtButtonIcon) IMG_Icon->sprite = model.SprtButtonIcon;
    setShown(BTN_DeltemNum, mayDelete && !model.isNoDel);
    setShown(IMG_Select, isSelected);
    // The loading caption marks the row whose file is being opened.
    setShown(TXT_Loading, isSelected);
}

}  // namespace taltrove
