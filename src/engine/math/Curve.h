#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/Color.h"

namespace taltrove {

/// A function through keys in rising time. It is level before the first key and after the last, and 0 without keys.
class Curve {
public:
    struct Key {
        float time = 0, value = 0;
        float slopeIn = 0, slopeOut = 0;
    };

    Curve() = default;
    /// Keys that give no slopes ease in and out.
    Curve(std::initializer_list<Key> keys) : keys(keys) {}
    /// Straight lines from key to key.
    static Curve linear(std::vector<Key> keys);
    /// Flows through the keys without stopping at them.
    static Curve smooth(std::vector<Key> keys);

    float at(float time) const;
    float endTime() const { return keys.empty() ? 0 : keys.back().time; }

    std::vector<Key> keys;
};

/// Colours blended between stops in rising time. It is white without stops.
class Gradient {
public:
    struct Stop {
        float time = 0;
        Color color;
    };

    Gradient() = default;
    Gradient(std::initializer_list<Stop> stops) : stops(stops) {}

    Color at(float time) const;

    std::vector<Stop> stops;
};

}  // namespace taltrove
