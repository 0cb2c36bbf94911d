// The side of QdMenuManager that finds out what the player aims at.

#include <fmt/format.h>

#include "core/QdGlbOptions.h"
#include "core/QdLocale.h"
#include "editor/QdBox.h"
#include "editor/QdEditorGUI.h"
#include "engine/host/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "location/QdItem.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdItemDisruption.h"
#include "play/QdItemUse.h"
#include "play/QdMenuManager.h"

namespace taltrove {
namespace {

constexpr float aimReach = 4000;

std::optional<Quad> footprintAt(const RayHit& hit, SceneObject& held) {
    const QdBox base(*hit.collider);
    Quad footprint;
    // A negative result means that no plane was found for the held object, so there is no
    // footprint and the outline is hidden.
    if (!base.isOk || base.GetSelPlane(hit, QdBox(held), footprint) < 0) return std::nullopt;
    return footprint;
}

}  // namespace

void QdMenuManager::setAim(float aimX, float aimY) {
    if (QdMsg::isShowMsg) return;
    // Kept even while the controls are off, so rays go on using the latest aim; only the mark is
    // left out.
    lastAimPosition = {aimX, aimY};
    if (!areControlsOn) return;  // the mark would lie over the panel that has them
    const Vec2 size{QdEditorGUI::WidthButtonSt, QdEditorGUI::HightButtonSt};
    Gui::label(Rect::around(lastAimPosition, size), GuiCntButtonAim, GuiStCommon);
}

void QdMenuManager::setAim() {
    setAim(float(Screen::width()) / 2, float(Screen::height()) / 2);
}

Vec3 QdMenuManager::GetAimPosition() const {
    return {Screen::flipped(lastAimPosition), 0};
}

std::optional<RayHit> QdMenuManager::GetHitRay() {
    return GetHitRay(Vec2(GetAimPosition()));
}

std::optional<RayHit> QdMenuManager::GetHitRay(Vec2 screenPoint) {
    const Camera* camera = MainViewCam && isMainViewCamAct ? MainViewCam.get() : MainFPCCam.get();
    if (!camera) return std::nullopt;
    const SceneObject* player = QdGlbOptions::CurPlayer ? &QdGlbOptions::CurPlayer->object() : nullptr;
    std::optional<RayHit> hit = Physics::castRay(camera->screenPointToRay(screenPoint), aimReach, {.ignoring = player});
    if (!hit || !hit->collider) return std::nullopt;
    // The ray is not cast again past the held object, so whatever lies behind it is not found
    // either.
    if (QdEditorGUI::GobjForSet && hit->collider->transform().isWithin(QdEditorGUI::GobjForSet->transform()))
        return std::nullopt;
    describeTarget(*hit);
    return hit;
}

void QdMenuManager::describeTarget(const RayHit& hit) {
    SceneObject& target = hit.collider->object();
    const QdItem* item = QdItem::owning(target);
    if (!item || !QdGlbOptions::CurPlayer) return;
    // An item that is not usable but has a QdItemDisruption is named on the info line, yet it
    // never becomes GobjForSelect.
    if (!item->qdItemUse && !target.get<QdItemDisruption>()) return;

    const float metres = distance(QdGlbOptions::CurPlayer->transform().position(), target.transform().position());
    // With UseDistans 2 and a use zoom of 1.5 the reach is 3 metres: an object at 2.9 is selected,
    // one at 3.7 is only named, as "3m.", because the distance is cut and not rounded.
    if (item->qdItemUse && metres <= item->qdItemUse->UseDistans * QdGlbOptions::curUseZoom)
        QdGlbOptions::GobjForSelect = item->object();
    InfoStr = fmt::format("{}m.  {}", truncateToInt(metres), QdLocale::getQdObjectName(item->PrefabName));
}

void QdMenuManager::showFootprint() {
    SceneObject* outline = QdEditor ? QdEditor->SelPoligLineObj.get() : nullptr;
    if (!outline) return;
    const QdItem* held = QdEditorGUI::heldItem();
    // In editor mode this is the one cast that onFrame makes, so there it fills the info line from
    // the aim only while a grid item is held.
    const std::optional<RayHit> hit = isSetForGrid && held && held->isUseGrid ? GetHitRay() : std::nullopt;
    const std::optional<Quad> corners = hit ? footprintAt(*hit, held->object()) : std::nullopt;

    outline->setActive(corners.has_value());
    if (LineRenderer* line = outline->get<LineRenderer>(); line && corners) {
        line->points.assign(corners->begin(), corners->end());
        // Repeating the first corner closes the outline.
        line->points.push_back(corners->front());
    }
}

}  // namespace taltrove
