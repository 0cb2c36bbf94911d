#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Shapes.h"
#include "engine/render/Assets.h"
#include "engine/scene/Component.h"

namespace taltrove {

/// A picture of the surroundings, which shiny objects inside its box mirror in place of the ambient colours.
class ReflectionProbe : public Component {
public:
    /// The enabled probes.
    static const std::vector<ReflectionProbe*>& all();

    Vec3 size{20};  // of the box about its object, in metres
    int resolution = 64;
    float intensity = 1;
    std::uint32_t cullingMask = ~0u;
    /// Another probe's texture, to show in place of its own.
    TexturePtr customTexture;

    Bounds box() const;
    /// A cube texture. None until the first frame has been drawn.
    TexturePtr texture() const;
    /// Has the picture taken anew before the next frame.
    void refresh() { isStale = true; }
    /// Takes the picture if one is due.
    void update();

private:
    void onEnable() override;
    void onDisable() override;

    RenderTargetPtr cube;
    bool isStale = true;
};

}  // namespace taltrove
