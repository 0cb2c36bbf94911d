/*
 * Lets a character pick up devices and magazines. The base class finds the character's slots and
 * refuses in the editor; giveTo then does the part that differs by item, while isDo tells
 * beforehand whether taking is possible.
 */
#include "play/PickupUsage.h"

#include "core/QdGlbOptions.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdPCSlots.h"

namespace taltrove {

void PickupUsage::DoUsage() {
    if (QdGlbOptions::CurPlayer) DoUsage(&QdGlbOptions::CurPlayer->object());
}

void PickupUsage::DoUsage(SceneObject* DoPlayer) {
    // An object already due for destruction must not be taken again.
    if (QdGlbOptions::isEditorGame() || !DoPlayer || object().isDoomed()) return;
    if (QdPCSlots* slots = DoPlayer->get<QdPCSlots>()) giveTo(*slots);
}

bool QdiDoUsageDevTake::isDo() const {
    return isDoRedy && !QdGlbOptions::isEditorGame();
}

void QdiDoUsageDevTake::giveTo(QdPCSlots& slots) {
    // The check for room comes before the sound and the hiding, so a refused device stays visible.
    if (!isDoRedy || slots.QdPCSlotList.GetSlotForGObj(object()) < 0) return;
    playUseSound();
    object().setActive(false);
    slots.Add(object());
}

bool QdiItemUsageLoadsTake::isDo() const {
    const QdPCSlots* slots = QdGlbOptions::CurPlayer ? QdGlbOptions::CurPlayer->m_Slots.get() : nullptr;
    return slots && !QdGlbOptions::isEditorGame() && slots->isAddLoad(TypeLoad) >= 0;
}

void QdiItemUsageLoadsTake::giveTo(QdPCSlots& slots) {
    if (slots.AddLoads(object(), TypeLoad)) playUseSound();
}

}  // namespace taltrove
