#pragma once

#include <vector>

#include "engine/render/Assets.h"
#include "engine/scene/Component.h"

namespace taltrove {

class ReflectionProbe;

/// Has a group of reflection probes show the picture of one, so that only that one needs drawing.
class PropagateReflectionTexture : public Component {
public:
    bool debug = false;
    Handle<ReflectionProbe> m_SourceProbe;
    Handle<SceneObject> m_Parent;                              // of the group; none: its own object
    std::vector<Handle<ReflectionProbe>> m_DestinationProbes;  // found at start
    bool copyIntensity = false;
    bool overrideIntensity = false;  // wins over `copyIntensity`
    float intensity = 1;

    void Run();

private:
    void onStart() override;
    void onFrame() override;

    void logChangeTo(const TexturePtr& texture) const;

    TexturePtr lastTextureName;
};

}  // namespace taltrove
