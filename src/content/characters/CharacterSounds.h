#pragma once

namespace taltrove {
class SceneObject;
}

namespace taltrove::content::humanoid {

/// Gives a character its audio source and its library of steps, jumps and blows.
void addSounds(SceneObject& character);

}  // namespace taltrove::content::humanoid
