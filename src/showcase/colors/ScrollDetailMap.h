#pragma once

#include <string>
#include "engine/scene/Component.h"

namespace taltrove {

class Renderer;

/// Scrolls a texture mapping of its object's renderer, and leaves the material alone.
class ScrollDetailMap : public Component {
public:
    Vec2 m_Speed{1, 1};
    float m_SpeedScale = 0.01f;
    std::string m_PropertyName;  ///< Of the material's tiling and offset; by default "_DetailAlbedoMap_ST".

private:
    void onEnable() override;
    void onFrame() override;

    Handle<Renderer> m_Renderer;
    std::string m_DetailPropertyName;
    Vec4 m_DetailAlbedoMap_ST{0};
};

}  // namespace taltrove
