#pragma once

#include <optional>
#include <vector>
#include "engine/scene/Component.h"

namespace taltrove {

class Light;

/// Remembers how much of its object's light bounces, so that this can be switched off and on.
class GlobalIllumOnPropsRecord : public Component {
public:
    std::optional<float> bounce;  ///< None for a light that never had any.
    bool warnOnZerobounce = false;
    bool activated = false;

    void Setup();
    void Activate();
    void DeActivate();

private:
    void onWake() override { Setup(); }

    Handle<Light> lightCo;
    bool setup = false;
};

/// Switches the bounce light of recorded lights. Disabled, it leaves it on.
class GlobalIllumOnProps : public Component {
public:
    /// By default, all of the scene.
    std::optional<std::vector<Handle<GlobalIllumOnPropsRecord>>> props;
    bool reset = false;  ///< Has `validate` search the scene again.
    bool enableGIonProps = false;
    bool warnOnZerobounce = false;

    void Setup();
    void Run() { enableGIonProps ? ActivateProps() : DeActivateProps(); }
    void ActivateProps();
    void DeActivateProps();
    /// Call after writing a field.
    void validate();

private:
    void onWake() override { Setup(); }
    void onEnable() override { Run(); }
    void onDisable() override { ActivateProps(); }
};

}  // namespace taltrove
