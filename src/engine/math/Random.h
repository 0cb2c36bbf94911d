#pragma once

#include <cstdint>
#include <iterator>

#include "engine/math/Math.h"

namespace taltrove {

/// A random source that gives the same numbers for a seed on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state(seed) {}

    /// The source of the game's logic, which tools seed. Content that is made on first use, and anything that only
    /// runs in drawn frames, keeps a source of its own, so that it can't change how a game plays out.
    static Random& shared();

    std::uint32_t bits();
    /// In 0..1, never 1.
    float value();
    float range(float min, float max) { return min + (max - min) * value(); }
    /// From `min` up to but without `end`; `min` if there is no such number.
    int integer(int min, int end);
    bool chance(float probability) { return value() < probability; }
    Vec2 inCircle();
    Vec3 inSphere();
    Vec3 direction();
    Quat rotation();

    /// One of the elements, of which there must be some.
    template <class Elements>
    auto& pick(Elements& elements) {
        return elements[integer(0, int(std::size(elements)))];
    }

private:
    std::uint64_t state;
};

}  // namespace taltrove
