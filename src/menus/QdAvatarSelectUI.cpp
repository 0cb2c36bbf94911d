/*
 * Runs the avatar choice: a picked path becomes a posed copy on the screen, and OK records it as
 * the avatar to play with. The previous preview is removed before the next one is loaded. Leaving
 * through onButtomExit skips both the recording and the storing of settings.
 */
#include "menus/QdAvatarSelectUI.h"

#include "core/QdGlbOptions.h"
#include "core/QdSceenRetSteck.h"
#include "editor/QdEditorItemsListAdapter.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Resources.h"

namespace taltrove {

void QdAvatarSelectUI::onStart() {
    if (ListAdaptor) ListAdaptor->typeUse = QdEditorItemsListAdapter::TypeUse::inAvatarSelet;
    setUp(IDsInfo::INF_SELECT_AVATAR);
    curPrefabName = QdGlbOptions::AvatarPrefabName;
    onSelectPrefab(curPrefabName);
    showCanvas(canvasType::selectFileDlg);
}

void QdAvatarSelectUI::onFrame() {
    followBackKey();
    // Refreshed each frame, since isNeadBuy can change with the preview; one of the two buttons
    // gives way to the other.
    setShown(Btn_Ok, !isNeadBuy);
    setShown(Btn_Buy, isNeadBuy);
}

void QdAvatarSelectUI::onSelectPrefab(const std::string& path) {
    if (path.empty()) return;
    if (curAvatar) {
        curAvatar->setActive(false);
        curAvatar->destroy();
    }
    // Cleared before loading, so a path that does not load leaves no preview, and onButtomOk then
    // keeps the former avatar.
    curAvatar = nullptr;
    const SceneObject* avatar = Templates::load(path);
    if (!avatar) return;
    curAvatar = avatar->copy(AvatarPositin, fromEuler(AvatarRotation));
    curAvatar->transform().setLocalScale(AvatarScale);
    if (auto* body = curAvatar->get<RigidBody>()) body->setEnabled(false);  // So that it only stands there.
    findCatalogueEntry(path);
}

void QdAvatarSelectUI::onButtomOk() {
    if (curAvatar) QdGlbOptions::AvatarPrefabName = curPrefabName;
    QdGlbOptions::isUseSaveAvatar = TGL_isUseSave->isOn();
    saveAndGoBack();
}

void QdAvatarSelectUI::onButtomExit() {
    PlayButton(true);
    QdSceenRetSteck::LoadReturn();
}

}  // namespace taltrove
