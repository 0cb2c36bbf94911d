/*
 * Keeps a stack of the scenes that were left, each with its base location file, so that "back"
 * restores both. LoadScene() pushes the present scene and LoadReturn() pops it.
 */
#include "core/QdSceenRetSteck.h"

#include "core/QdGlbOptions.h"
#include "engine/scene/Scenes.h"

namespace taltrove {

void QdSceenRetSteck::LoadScene(const std::string& name, bool isAdd) {
    // Asked before load(), whose own request would otherwise count. A second request during a
    // pending load thus adds no second entry.
    const bool isAlreadyLeaving = Scenes::isLoadPending();
    if (Scenes::load(name) && isAdd && !isAlreadyLeaving) Add(Scenes::activeName());
}

void QdSceenRetSteck::LoadReturn() {
    if (Scenes::isLoadPending()) return;  // two requests in one frame must not go back two screens
    const std::optional<QDSceenRet> entry = getLast(true);
    // Restored before the scene is requested. The start menu fallback leaves the current file as
    // it is.
    if (entry) QdGlbOptions::baseLocationFile = entry->baseFile;
    Scenes::load(entry ? entry->retSceen : "StartMenu");
}

void QdSceenRetSteck::ReLoadScene() {
    Scenes::load(Scenes::activeName());
}

void QdSceenRetSteck::Add(const std::string& name) {
    Add(QDSceenRet{.retSceen = name, .baseFile = QdGlbOptions::baseLocationFile});
}

void QdSceenRetSteck::Add(QDSceenRet entry) {
    retScreens.push_back(std::move(entry));
}

std::optional<QDSceenRet> QdSceenRetSteck::getLast(bool isRemove) {
    if (retScreens.empty()) return std::nullopt;
    // Copied, because pop_back() destroys the element.
    QDSceenRet last = retScreens.back();
    if (isRemove) retScreens.pop_back();
    return last;
}

}  // namespace taltrove
