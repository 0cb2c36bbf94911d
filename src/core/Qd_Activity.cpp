#include "core/Qd_Activity.h"

#include "core/QdGlbOptions.h"
#include "core/QdLocale.h"
#include "core/QdMsg.h"
#include "core/QdSceenRetSteck.h"
#include "engine/host/Log.h"
#include "engine/host/SingleCopy.h"
#include "engine/scene/Scenes.h"
#include "location/QdReciveMenuUI.h"
#include "texts/Notices.h"

namespace taltrove {

std::string Qd_Activity::getMediaUri() {
    return SingleCopy::queue().first().value_or("");
}

void Qd_Activity::clearMediaUri() {
    SingleCopy::queue().takeFirst();
}

void Qd_Activity::isReciveActivity() {
    QdGlbOptions::Init();
    // Told on whatever screen is up, the received-file screen too; it stays when the next file's screen opens.
    if (SingleCopy::queue().hasLeftOut() && QdMsg::ErrorTxt.empty()) {
        const HandOverQueue::LeftOut leftOut = SingleCopy::queue().takeLeftOut();
        QdMsg::msgBox(leftOutNotice(leftOut.first, leftOut.count));
    }
    const std::string address = getMediaUri();
    // Files that come while one is on its screen wait their turn, so that each is offered, in the order they came.
    if (address.empty() || Scenes::isLoadPending() || Scenes::activeName() == QdReciveMenuUI::sceneName) return;

    Log::info("{} receive URI: '{}'", QdLocale::getInfoString(IDsInfo::APP_NAME), address);
    QdReciveMenuUI::ReciveUri = address;
    clearMediaUri();
    QdSceenRetSteck::LoadScene(QdReciveMenuUI::sceneName);
}

void Qd_Activity::onStart() {
    isReciveActivity();
}

void Qd_Activity::onFrame() {
    isReciveActivity();  // a file can be dropped on the window without any change of focus
}

}  // namespace taltrove
