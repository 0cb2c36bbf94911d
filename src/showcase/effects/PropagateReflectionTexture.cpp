/*
 * Hands the source probe's current texture, each frame, to the probes gathered at start, as their
 * custom texture. `onStart` searches once, so it misses probes that join the group later.
 * `lastTextureName` holds what was handed out last, against which the debug log detects a change.
 */
#include "showcase/effects/PropagateReflectionTexture.h"

#include "engine/host/Log.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/Texture.h"

namespace taltrove {

void PropagateReflectionTexture::onStart() {
    if (!m_Parent) m_Parent = object();
    const std::vector<ReflectionProbe*> probes = m_Parent->getAllBelow<ReflectionProbe>();
    m_DestinationProbes.assign(probes.begin(), probes.end());
}

void PropagateReflectionTexture::onFrame() {
    // Has to come before `Run`, which overwrites `lastTextureName` and would hide the change.
    if (debug && m_SourceProbe) logChangeTo(m_SourceProbe->texture());
    Run();
}

void PropagateReflectionTexture::logChangeTo(const TexturePtr& texture) const {
    if (!texture || texture == lastTextureName) return;
    if (lastTextureName)
        Log::info("Texture changed from: {} -> {}", lastTextureName->name, texture->name);
    else
        Log::info("Texture changed: {} -> {}", name(), texture->name);
}

void PropagateReflectionTexture::Run() {
    if (!m_SourceProbe || !m_SourceProbe->texture()) return;
    lastTextureName = m_SourceProbe->texture();
    int changed = 0;
    for (const Handle<ReflectionProbe>& probe : m_DestinationProbes) {
        if (!probe || !probe->object().isActive()) continue;
        if (copyIntensity) probe->intensity = m_SourceProbe->intensity;
        if (overrideIntensity) probe->intensity = intensity;
        // Counts only probes whose texture differed: of three, one already showing this picture,
        // it counts 2.
        changed += std::exchange(probe->customTexture, lastTextureName) != lastTextureName;
    }
    if (debug && changed > 0) Log::info("PropagateReflection to Probes: {} - {}", changed, name());
}

}  // namespace taltrove
