/*
 * Draws numbers, points and rotations from one 64-bit state that bits advances and scrambles. The
 * other draws all go through bits, so adding, dropping or reordering a draw changes what follows
 * for that seed.
 */
#include "engine/math/Random.h"

namespace taltrove {

Random& Random::shared() {
    static Random source;
    return source;
}

// SplitMix64: every seed is a good one, neighbouring ones too.
std::uint32_t Random::bits() {
    std::uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return std::uint32_t((z ^ z >> 31) >> 32);
}

float Random::value() {
    // 24 bits fit a float exactly, so the largest result is 1 - 2^-24, not a rounded 1.
    return float(bits() >> 8) * 0x1p-24f;
}

int Random::integer(int min, int end) {
    if (end <= min) return min;
    const auto count = std::uint64_t(std::int64_t{end} - min);
    // Scales 32 random bits to 0..count-1 by the high half of the product: with count 6,
    // 0x80000000 gives 3.
    return int(min + std::int64_t(bits() * count >> 32));
}

Vec2 Random::inCircle() {
    for (;;)
        if (const Vec2 point{range(-1, 1), range(-1, 1)}; dot(point, point) <= 1) return point;
}

Vec3 Random::inSphere() {
    for (;;)
        if (const Vec3 point{range(-1, 1), range(-1, 1), range(-1, 1)}; dot(point, point) <= 1) return point;
}

Vec3 Random::direction() {
    for (;;)
        if (const Vec3 point = inSphere(); dot(point, point) > 1e-4f) return normalized(point);
}

Quat Random::rotation() {
    const Quat heading = facing(direction());
    return heading * turnAbout(axis::forward, range(0, 360));
}

}  // namespace taltrove
