/*
 * Looks up localized titles for the palette's categories when the component starts, and names the
 * resource folder of a category's templates.
 */
#include "editor/QdEditorCategoryItems.h"

#include "core/QdLocale.h"

namespace taltrove {

void QdEditorCategoryItem::setLacaleTitle() {
    title = QdLocale::getCatgoryTypeName(CategoryType);
    // The assignment above starts the title afresh, so a second call replaces the lines instead of
    // adding more.
    if (CategoryType == Qd_CategoryType::Template)
        title += "\n" + QdLocale::getFilesCatgoryTypeName(QdFilesType::Template, SubCategoryType);
    if (CategoryType == Qd_CategoryType::Labirint)
        title += "\n" + QdLocale::getFilesCatgoryTypeName(QdFilesType::LibirintPreset, SubCategoryType);
}

void QdEditorCategoryItems::onStart() {
    for (QdEditorCategoryItem& category : CategoryItems) category.setLacaleTitle();
}

std::string QdEditorCategoryItems::GetCategoryDir(Qd_CategoryType type) {
    return std::string{folderOf(type)};
}

}  // namespace taltrove
