#pragma once

#include "engine/math/Color.h"

/// The one look of all controls, immediate and retained: dark slate with an amber accent.
/// Lengths are canvas units; a window holds at least 1200 x 720 of them.
namespace taltrove::theme {

constexpr Color rgb(unsigned hex, float alpha = 1) {
    return {float(hex >> 16) / 255, float(hex >> 8 & 255) / 255, float(hex & 255) / 255, alpha};
}
constexpr Color faded(Color color, float opacity) {
    return {color.r, color.g, color.b, color.a * opacity};
}

inline constexpr Color none{0, 0, 0, 0};
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color backdrop = rgb(0x11161e);
inline constexpr Color panel = rgb(0x1b222d);
inline constexpr Color glass = rgb(0x141a23, 0.78f);  ///< A panel in front of the world.
inline constexpr Color scrim = rgb(0x070a0f, 0.62f);  ///< Dims what lies behind a dialog.
inline constexpr Color control = rgb(0x2a3443);
inline constexpr Color well = rgb(0x10151c);  ///< The inside of fields and tracks.
inline constexpr Color track = rgb(0x3d4a5e);
inline constexpr Color outline = rgb(0xffffff, 0.09f);
inline constexpr Color text = rgb(0xedf1f7);
inline constexpr Color mutedText = rgb(0x9ba9bd);
inline constexpr Color accent = rgb(0xffb42e);
inline constexpr Color onAccent = rgb(0x241902);
inline constexpr Color danger = rgb(0xe5534b);
inline constexpr Color success = rgb(0x62c97b);

inline constexpr float smallText = 18;
inline constexpr float bodyText = 22;
inline constexpr float headingText = 28;
inline constexpr float titleText = 34;

inline constexpr float controlHeight = 56;
inline constexpr float controlRadius = 10;
inline constexpr float panelRadius = 16;
inline constexpr float gap = 14;
inline constexpr float margin = 28;

}  // namespace taltrove::theme
