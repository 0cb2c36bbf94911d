/*
 * Passes the use of an object on to the first usage on or below it, and keeps only the status in
 * the save string.
 */
#include "play/QdItemUse.h"

#include "core/SaveString.h"
#include "play/QdItemUsage.h"

namespace taltrove {

QdItemUsage* QdItemUse::getChildItemUsage(const SceneObject& gObj) {
    // Inactive children are searched too, so a switched-off part still counts.
    return gObj.getBelow<QdItemUsage>(Search::IncludeInactive);
}

bool QdItemUse::isDo() const {
    const QdItemUsage* usage = getChildItemUsage(object());
    return usage && usage->isDo();
}

void QdItemUse::DoUsage(SceneObject* DoPlayer) {
    if (QdItemUsage* usage = getChildItemUsage(object())) usage->DoUsage(DoPlayer);
}

std::string QdItemUse::ToSaveString() const {
    return SaveWriter().add(statusUse).joined();
}

void QdItemUse::SetFromSaveString(const std::string& saveStr) {
    SaveReader(saveStr).readEnum(statusUse, StatusUse::Off);
}

}  // namespace taltrove
