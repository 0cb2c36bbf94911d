/*
 * Offers one set of row getters over two sources: the catalogue's own items, or files from a
 * folder for templates and mazes. onStart titles the items, loads their stored uses and, for those
 * two categories, switches to files through listFiles. From then on getItem returns null and
 * getQdFile supplies the rows. The other getters build on that null: they give the default icon,
 * -1 for the numbers and false for buying.
 */
#include "editor/QdEditorItems.h"

#include "location/QdFile.h"
#include "location/QdFiles.h"
#include "location/QdTerrainIO.h"

namespace taltrove {

void QdEditorItems::onStart() {
    for (const auto& item : EditorItems) item->setLacaleTitle(CategoryType);
    loadSaveVals();
    if (CategoryType == Qd_CategoryType::Template) listFiles(QdFilesType::Template, QdTerrainIO::templateTerrain);
    if (CategoryType == Qd_CategoryType::Labirint) listFiles(QdFilesType::LibirintPreset, QdTerrainIO::mazeTerrain);
}

void QdEditorItems::listFiles(QdFilesType type, std::string terrain) {
    isLoadFromDir = true;
    FilesType = type;
    curPrefixName = std::move(terrain);
    QdFilesTempl = std::make_shared<QdFiles>(FilesType, SubCategoryType);
    QdFilesTempl->load();
}

void QdEditorItems::loadSaveVals() {
    for (const auto& item : EditorItems) item->load();
}

int QdEditorItems::getCount() const {
    return QdFilesTempl ? QdFilesTempl->getCount(curPrefixName) : int(EditorItems.size());
}

std::shared_ptr<QdEditorItem> QdEditorItems::getItem(int i) const {
    return !isLoadFromDir && i >= 0 && i < int(EditorItems.size()) ? EditorItems[i] : nullptr;
}

std::shared_ptr<QdFile> QdEditorItems::getQdFile(int i) const {
    if (!QdFilesTempl) return nullptr;
    // Only files of the wanted terrain use up i, because && skips the decrement for the others.
    // With terrains A, B, A and curPrefixName A, row 1 is the third file.
    for (const auto& file : QdFilesTempl->FileList)
        if (file->Terrain == curPrefixName && i-- == 0) return file;
    return nullptr;
}

std::string QdEditorItems::getTitle(int i) const {
    if (const auto item = getItem(i)) return item->title;
    const auto file = getQdFile(i);
    return file ? file->getListName() : "";
}

SpritePtr QdEditorItems::getIconSprite(int i) const {
    const auto item = getItem(i);
    const SpritePtr icon = item ? item->getIconSprite() : nullptr;
    return icon ? icon : DftIconSprite;
}

int QdEditorItems::getNumItem(int i) const {
    const auto item = getItem(i);
    // Not 0 for a missing item, since isUse takes 0 for used up.
    return item ? item->NumItem : -1;
}

int QdEditorItems::getCostPerNumItem(int i) const {
    const auto item = getItem(i);
    return item ? item->CostPerNumItem : -1;
}

int QdEditorItems::getMaxNumCost(int i) const {
    const auto item = getItem(i);
    return item ? item->MaxNumCost : -1;
}

bool QdEditorItems::isNeadBuy(int i) const {
    const auto item = getItem(i);
    return item && item->isNeadBuy();
}

bool QdEditorItems::isMayBeBuy(int i) const {
    const auto item = getItem(i);
    return item && item->isMayBeBuy();
}

}  // namespace taltrove
