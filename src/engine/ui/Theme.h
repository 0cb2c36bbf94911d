#pragma once

#include "engine/math/Color.h"

/// The one look of all controls, immediate and retained: dark slate with an amber accent.
/// Lengths are canvas units; a window holds at least 1200 x 720 of them.
namespace taltrove::theme {

constexpr Color faded(Color color, float opacity) {
    return {color.r, color.g, color.b, color.a * opacity};
}

inline constexpr Color none{0, 0, 0, 0};
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color backdrop = Color::hex(0x11161e);
inline constexpr Color panel = Color::hex(0x1b222d);
inline constexpr Color glass = Color::hex(0x141a23, 0.78f);  ///< A panel in front of the world.
inline constexpr Color scrim = Color::hex(0x070a0f, 0.62f);  ///< Dims what lies behind a dialog.
inline constexpr Color control = Color::hex(0x2a3443);
inline constexpr Color well = Color::hex(0x10151c);  ///< The inside of fields and tracks.
inline constexpr Color track = Color::hex(0x3d4a5e);
inline constexpr Color outline = Color::hex(0xffffff, 0.09f);
inline constexpr Color text = Color::hex(0xedf1f7);
inline constexpr Color mutedText = Color::hex(0x9ba9bd);
inline constexpr Color accent = Color::hex(0xffb42e);
inline constexpr Color onAccent = Color::hex(0x241902);
inline constexpr Color danger = Color::hex(0xe5534b);
inline constexpr Color success = Color::hex(0x62c97b);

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
