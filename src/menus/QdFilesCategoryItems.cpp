/*
 * Answers questions about the files of a category by passing them to a QdFiles object, and finds
 * categories by type in a table. Until init has run there is no such object, and the getters give
 * neutral results such as 0, null or an empty text.
 */
#include "menus/QdFilesCategoryItems.h"

#include <algorithm>

#include "core/QdLocale.h"
#include "location/QdFiles.h"

namespace taltrove {

void QdFilesCategoryItem::setLacaleTitle() {
    title = QdLocale::getFilesCatgoryTypeName(CategoryType, SubCategoryType);
}

void QdFilesCategoryItem::init() {
    // A new object replaces the old one, so files are read afresh, while files already handed out
    // live on with whoever holds them.
    QdFilesTempl = std::make_shared<QdFiles>(CategoryType, SubCategoryType);
    QdFilesTempl->load();
}

int QdFilesCategoryItem::getCount() const {
    return QdFilesTempl ? QdFilesTempl->Count() : 0;
}

std::shared_ptr<QdFile> QdFilesCategoryItem::getQdFile(int indexNum) const {
    return QdFilesTempl ? QdFilesTempl->getQdFile(indexNum) : nullptr;
}

std::shared_ptr<QdFile> QdFilesCategoryItem::getNextLvl(int curLevel) const {
    return QdFilesTempl ? QdFilesTempl->getNextLvl(curLevel) : nullptr;
}

std::string QdFilesCategoryItem::getTitle(int indexNum) const {
    return QdFilesTempl ? QdFilesTempl->getTitle(indexNum) : "";
}

std::shared_ptr<QdRule> QdFilesCategoryItem::getRule(int indexNum) const {
    const auto file = getQdFile(indexNum);
    return file ? file->curRule : nullptr;
}

bool QdFilesCategoryItem::getIsUse(int indexNum) const {
    const auto file = getQdFile(indexNum);
    // A missing file counts as usable, so the lock applies just to an existing file that is
    // barred.
    return !file || file->isMayUse;
}

bool QdFilesCategoryItem::getNoDel(int indexNum) const {
    return QdFilesTempl && QdFilesTempl->getNoDel(indexNum);
}

void QdFilesCategoryItems::onStart() {
    for (const auto& category : CategoryItems) category->setLacaleTitle();
}

int QdFilesCategoryItems::getCount(QdFilesType pType) const {
    return int(std::ranges::count(CategoryItems, pType, &QdFilesCategoryItem::CategoryType));
}

int QdFilesCategoryItems::getNextIndex(QdFilesType pType, int prevIndex) const {
    // If entries 0 and 2 have the wanted type, -1 gives 0, 0 gives 2 and 2 gives -1. The lower
    // bound of 0 also covers a prevIndex below -1.
    for (int index = std::max(0, prevIndex + 1); index < int(CategoryItems.size()); ++index)
        if (CategoryItems[index]->CategoryType == pType) return index;
    return -1;
}

std::string QdFilesCategoryItems::GetCategoryDir(QdFilesType pType) {
    return QdFiles::getDir(pType);
}

}  // namespace taltrove
