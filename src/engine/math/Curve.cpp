/*
 * Builds curves from keys and samples curves and gradients at a given time. Smooth curves begin as
 * linear ones, so their first and last keys keep the slopes of the end segments. Sampling bisects,
 * so keys and stops must be in rising time.
 */
#include "engine/math/Curve.h"

namespace taltrove {
namespace {

float slope(const Curve::Key& from, const Curve::Key& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

}  // namespace

Curve Curve::linear(std::vector<Key> keys) {
    for (std::size_t i = 1; i < keys.size(); ++i) keys[i - 1].slopeOut = keys[i].slopeIn = slope(keys[i - 1], keys[i]);
    Curve curve;
    curve.keys = std::move(keys);
    return curve;
}

Curve Curve::smooth(std::vector<Key> keys) {
    Curve curve = linear(std::move(keys));
    for (std::size_t i = 1; i + 1 < curve.keys.size(); ++i)
        curve.keys[i].slopeIn = curve.keys[i].slopeOut = slope(curve.keys[i - 1], curve.keys[i + 1]);
    return curve;
}

float Curve::at(float time) const {
    if (keys.empty()) return 0;
    // The first key strictly later than time, so of several keys at one time the last counts, and
    // span below is above 0.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key &a = next[-1], &b = *next;
    const float span = b.time - a.time, t = (time - a.time) / span, u = 1 - t;
    // A cubic Hermite: smoothstep plus a slope term. When both slopes equal the segment's own, it
    // reduces to a straight line.
    return a.value + (b.value - a.value) * t * t * (3 - 2 * t) + span * t * u * (a.slopeOut * u - b.slopeIn * t);
}

Color Gradient::at(float time) const {
    if (stops.empty()) return colors::white;
    const auto next = std::ranges::upper_bound(stops, time, {}, &Stop::time);
    if (next == stops.begin()) return stops.front().color;
    if (next == stops.end()) return stops.back().color;
    return blend(next[-1].color, next->color, progress(next[-1].time, next->time, time));
}

}  // namespace taltrove
