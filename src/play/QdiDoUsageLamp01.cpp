/*
 * Turns a status into the light's active state and the shade's colour; any status but Off counts
 * as lit. The light is looked up on waking unless one was given, and without a light the shade
 * keeps its colour too.
 */
#include "play/QdiDoUsageLamp01.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace taltrove {

namespace {

constexpr Color litShade = Color::grey(1, 0.526f);
constexpr Color darkShade = Color::grey(0.1726f, 0.525f);

}  // namespace

void QdiDoUsageLamp01::onWake() {
    if (LighObj) return;
    if (const Transform* light = transform().find(LighName)) LighObj = light->object();
}

void QdiDoUsageLamp01::SetStatus(QdItemUse::StatusUse pStatus) {
    if (!LighObj) return;
    const bool isLit = pStatus != QdItemUse::StatusUse::Off;
    LighObj->setActive(isLit);
    Renderer* renderer = get<Renderer>();
    if (Material* shade = renderer ? renderer->ownMaterial() : nullptr) shade->color = isLit ? litShade : darkShade;
}

}  // namespace taltrove
