/*
 * Hands the settings of a group down to its agents, either as a mere flag or with a complete new
 * setup.
 */
#include "showcase/agents/Guardian.h"

#include "engine/host/Log.h"
#include "showcase/Switching.h"
#include "showcase/agents/AgentProperties.h"

namespace taltrove {

void Guardian::onEnable() {
    for (AgentProperties* agent : object().getAllBelow<AgentProperties>()) agent->guardian = guardian;
}

void GuardianStatic::Visible(bool value) {
    visible = value;
    Run();
}

void GuardianStatic::Setup() {
    agents = handlesOf(object().getAllBelow<AgentProperties>());
}

void GuardianStatic::Run() {
    if (agents.empty()) Setup();
    if (agents.empty()) return Log::warning("agents list empty");
    for (const Handle<AgentProperties>& agent : agents) {
        if (!agent) continue;
        // Visibility and flags must precede `Setup`, which reads them to choose between waking and
        // sleeping.
        agent->Visible(visible);
        agent->guardianStatic = guardianStatic;
        agent->guardianDefaultEnabled = guardianDefaultEnabled;
        agent->Setup();
    }
}

}  // namespace taltrove
