#pragma once

#include <memory>

namespace taltrove {

class AudioClip;
class SceneObject;

/// Plays a clip once from the object's audio source. Nothing happens without either, or while sound is off.
void playSound(const SceneObject& from, const std::shared_ptr<AudioClip>& clip, float volume = 1);

}  // namespace taltrove
