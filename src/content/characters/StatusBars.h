#pragma once

#include <vector>

#include "engine/scene/Handle.h"

namespace taltrove {
class QdCurPlaeyr;
class Renderer;
}  // namespace taltrove

namespace taltrove::content::humanoid {

/// The six teams' materials.
void defineTeamColours();

/// Hangs the health bar and the team's marks over a character's head, hidden until a rule shows them.
std::vector<Handle<Renderer>> addStatusBars(QdCurPlaeyr& character);

}  // namespace taltrove::content::humanoid
