/*
 * Moves a texture offset a little each frame, starting from the material's own mapping so that its
 * tiling is kept.
 */
#include "showcase/colors/ScrollDetailMap.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Clock.h"

namespace taltrove {

void ScrollDetailMap::onEnable() {
    m_DetailPropertyName = m_PropertyName.empty() ? "_DetailAlbedoMap_ST" : m_PropertyName;
    m_Renderer = get<Renderer>();
    if (const MaterialPtr material = m_Renderer ? m_Renderer->material() : nullptr)
        m_DetailAlbedoMap_ST = material->properties.get(m_DetailPropertyName, Vec4{0});
}

void ScrollDetailMap::onFrame() {
    if (!m_Renderer) return;
    const Vec2 step = m_Speed * (m_SpeedScale * Clock::delta());
    Vec4& mapping = m_DetailAlbedoMap_ST;
    // Keeps the offset below one whole repeat: 0.995 + 0.01 becomes 0.005. A negative speed stays
    // above -1 in the same way.
    mapping.z = std::fmod(mapping.z + step.x, 1.f);
    mapping.w = std::fmod(mapping.w + step.y, 1.f);
    m_Renderer->properties.set(m_DetailPropertyName, mapping);
}

}  // namespace taltrove
