/*
 * Shows an on-screen button while the selected scene object offers a use, and passes a tap on it
 * to that object on behalf of the current player. Waking finds the button by name, starting sizes
 * it, and each frame switches it on or off.
 */
#include "character/QdUseControlUI.h"

#include "core/QdGlbOptions.h"
#include "editor/QdEditorGUI.h"
#include "engine/ui/Widget.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdItemDevA.h"

namespace taltrove {
namespace {

QdItemUse* aimedUsable() {
    return QdGlbOptions::GobjForSelect ? QdGlbOptions::GobjForSelect->get<QdItemUse>() : nullptr;
}

}  // namespace

void QdUseControlUI::onWake() {
    me1 = this;
    const Transform* button = transform().find("MobileUse1");
    MblUse1 = button ? &button->object() : nullptr;
}

void QdUseControlUI::onStart() {
    calkScaleButton();
}

void QdUseControlUI::calkScaleButton() {
    QdEditorGUI::calkScaleButton();
    if (auto* button = MblUse1 ? MblUse1->get<Widget>() : nullptr)
        button->setPixelSize({QdEditorGUI::WidthButtonSt, QdEditorGUI::HightButtonSt});
}

void QdUseControlUI::onFrame() {
    const QdItemUse* usable = aimedUsable();
    const auto* device = usable ? usable->get<QdItemDevA>() : nullptr;
    // A usable object that is also a device already on a slot keeps the button hidden, whatever
    // isDo() says.
    if (MblUse1) MblUse1->setActive(usable && usable->isDo() && !(device && device->isOnSlot));
}

void QdUseControlUI::onButtonMblUse1() {
    QdEditorGUI::isGUIButtonPress = true;
    if (aimedUsable() && QdGlbOptions::CurPlayer) aimedUsable()->DoUsage(&QdGlbOptions::CurPlayer->object());
}

}  // namespace taltrove
