#pragma once

#include "engine/math/Math.h"

#include <algorithm>
#include <string>
#include <vector>

namespace taltrove {

/// One value over time: straight between its keys, constant before the first and after the last.
template <class Value>
class KeyFrames {
public:
    /// Keys are added in the order of their times.
    KeyFrames& add(float time, Value value) {
        keys.push_back({time, value});
        return *this;
    }

    bool isEmpty() const { return keys.empty(); }
    float endTime() const { return keys.empty() ? 0 : keys.back().time; }

    /// There must be a key.
    Value at(float time) const {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return next->value;
        const Key& previous = *(next - 1);
        if (next == keys.end()) return previous.value;
        return blend(previous.value, next->value, (time - previous.time) / (next->time - previous.time));
    }

private:
    struct Key {
        float time;
        Value value;
    };
    std::vector<Key> keys;
};

/// The local motion of one object. What has no keys is left alone.
struct AnimationTrack {
    /// The name of an object at any depth below the animated one; empty for that object itself.
    std::string target;
    KeyFrames<Vec3> position;
    KeyFrames<Quat> rotation;
};

/// A piece of motion for a tree of objects, played by a ClipPlayer or an Animator.
struct AnimationClip {
    std::string name;
    bool isLooping = false;
    /// How fast the clip carries the animated object, in its own space. Only an Animator uses it.
    Vec3 rootVelocity{0};
    std::vector<AnimationTrack> tracks;

    /// The track of that target, added when missing. The reference lasts until the next one is added.
    AnimationTrack& track(const std::string& target);

    /// The time of the last key, in seconds.
    float length() const;
};

}  // namespace taltrove
