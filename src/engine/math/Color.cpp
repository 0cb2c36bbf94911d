/*
 * Makes red, green and blue from hue, saturation and value by sampling one triangle wave at three
 * hue offsets.
 */
#include "engine/math/Color.h"

namespace taltrove {

Color Color::hsv(float hue, float saturation, float value) {
    const auto channel = [&](float offset) {
        const float pure = clamp01(std::abs(wrap(hue + offset, 1) * 6 - 3) - 1);
        return value * blend(1.0f, pure, saturation);
    };
    return {channel(0), channel(2.0f / 3), channel(1.0f / 3)};
}

}  // namespace taltrove
