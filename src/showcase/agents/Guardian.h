#pragma once

#include <vector>
#include "engine/scene/Component.h"

namespace taltrove {

class AgentProperties;

/// Marks the agents on and below its object as guardians, which have no whims.
class Guardian : public Component {
public:
    bool guardian = true;

private:
    void onEnable() override;
};

/// Shows or hides the agents on and below its object, and says whether they move and whether they start lit.
class GuardianStatic : public Component {
public:
    static constexpr int order = stepOrder::standard + 1;  // its agents wake first

    bool visible = false;
    bool guardianStatic = true;
    bool guardianDefaultEnabled = true;

    bool Visible() const { return visible; }
    /// Sets the agents up anew, even if nothing changes.
    void Visible(bool value);
    void Setup();
    void Run();

private:
    void onWake() override { Setup(); }
    void onEnable() override { Run(); }

    std::vector<Handle<AgentProperties>> agents;
};

}  // namespace taltrove
