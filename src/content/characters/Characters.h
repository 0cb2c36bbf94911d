#pragma once

namespace taltrove::content {

/// The avatars, the teams' colours, and the scene "CharacterTest" for trying the clips.
void defineCharacters();

}  // namespace taltrove::content
