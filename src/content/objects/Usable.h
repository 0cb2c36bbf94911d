#pragma once

#include "content/sounds/PlaySounds.h"
#include "engine/audio/AudioSource.h"
#include "location/QdItemChield.h"
#include "play/QdItemUsage.h"

namespace taltrove::content {

/// What a character is seen to do when it uses a thing.
enum class Gesture { None, Push, PickUp };

/// Gives a template a use action, with the sound that it makes.
template <class Usage>
Usage& makeUsable(SceneObject& root, Gesture gesture, SoundPtr sound) {
    constexpr float reach = 2.6f;  // from the user's feet to the thing's origin
    QdItemUse& use = root.add<QdItemUse>();
    use.UseTypeForCharacter = static_cast<int>(gesture);
    use.UseDistans = reach;
    root.getOrAdd<AudioSource>();
    Usage& usage = root.add<Usage>();
    usage.DoUseAudioClip = std::move(sound);
    return usage;
}

/// A child that the aim and the editor take for a part of the placed object.
inline SceneObject& addSubPart(SceneObject& parent, std::string name, Vec3 position = Vec3{0}, Vec3 euler = Vec3{0}) {
    SceneObject& part = parent.addChild(std::move(name), position, euler);
    part.add<QdItemChield>();
    return part;
}

}  // namespace taltrove::content
