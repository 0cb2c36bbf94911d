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
    /// How a new picture is spread over frames. The first is always taken at once.
    enum class Slicing { None, OneFaceAFrame };

    /// The enabled probes.
    static const std::vector<ReflectionProbe*>& all();

    Vec3 size{20};  // of the box about its object, in metres
    int resolution = 64;
    float intensity = 1;
    Slicing slicing = Slicing::None;
    std::uint32_t cullingMask = ~0u;
    /// Another probe's texture, to show in place of its own.
    TexturePtr customTexture;

    Bounds box() const;
    /// A cube texture. None until the first frame has been drawn.
    TexturePtr texture() const;
    /// Has the picture taken anew, from the next frame on.
    void refresh() { staleFaces = faceCount; }
    /// Takes what is due of the picture.
    void update();

private:
    static constexpr int faceCount = 6;

    void onEnable() override;
    void onDisable() override;

    void drawFace(int face);

    RenderTargetPtr cube;
    int staleFaces = faceCount;
    int nextFace = 0;
};

}  // namespace taltrove
