/*
 * Raises the shared flag that makes the touch zones ignore fingers.
 */
#include "character/QdBottonUI.h"

#include "editor/QdEditorGUI.h"

namespace taltrove {

void QdBottonUI::onPointerUp(const PointerEvent&) {
    QdEditorGUI::isGUIButtonPress = true;
}

}  // namespace taltrove
