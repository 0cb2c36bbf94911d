/*
 * Ties a renderer to its place on the stage: enabling takes a seat, disabling gives it up, and
 * moves or changes of shape are passed on only while it has one.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Material.h"
#include "engine/render/pipeline/Stage.h"

namespace taltrove {

void Renderer::setMaterial(MaterialPtr first) {
    if (material() == first) return;
    if (materials.empty()) materials.resize(1);
    materials.front() = std::move(first);
    reshaped();  // glass casts no shadow
}

Material* Renderer::ownMaterial() {
    if (!material()) return nullptr;
    MaterialPtr& first = materials.front();
    // The renderer's own pointer counts as one, so a higher count means another holder, who keeps
    // the unchanged original.
    if (first.use_count() > 1) first = first->copy();
    return first.get();
}

bool Renderer::isVisible() const {
    return *seat && Stage::current().wasSeen(**seat);
}

void Renderer::onEnable() {
    if (!*seat) seat = Stage::current().enter(*this);
}

void Renderer::onDisable() {
    if (*seat) Stage::current().leave(*std::exchange(*seat, nullptr));
}

void Renderer::onMoved() {
    if (*seat) Stage::current().moved(**seat);
}

void Renderer::reshaped() {
    if (*seat) Stage::current().reshaped(**seat);
}

}  // namespace taltrove
