/*
 * Gives control to one character: a running game changes that character's control type, while an
 * editor game only moves the start flag between characters.
 */
#include "play/QdItemUsageCharacter.h"

#include "character/vok_zel_CharecterType.h"
#include "core/QdGlbOptions.h"
#include "engine/scene/Scenes.h"
#include "play/QdCurPlaeyr.h"

namespace taltrove {

bool QdItemUsageCharacter::isDo() const {
    const QdCurPlaeyr* character = get<QdCurPlaeyr>();
    const vok_zel_CharecterType* view = get<vok_zel_CharecterType>();
    if (!character || character->isBotMe() || !view) return false;
    return view->BotType != vok_zel_BotType::NetPlayer && view->BotType != vok_zel_BotType::AI_NoCombat;
}

void QdItemUsageCharacter::DoUsage() {
    if (QdGlbOptions::isEditorGame()) {
        // Writing the flag on every character found also clears it on the one marked before.
        for (QdCurPlaeyr* character : Scenes::findComponents<QdCurPlaeyr>())
            character->isBootMeOnPlay = &character->object() == &object();
    } else if (vok_zel_CharecterType* view = get<vok_zel_CharecterType>()) {
        view->setBotType(vok_zel_BotType::curPlayer);
    }
}

}  // namespace taltrove
