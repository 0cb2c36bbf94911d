#pragma once

namespace taltrove::content::humanoid {

/// "CharacterTest": a character under the developer controllers, with steps to try and all avatars lined up behind it.
void defineTestScene();

}  // namespace taltrove::content::humanoid
