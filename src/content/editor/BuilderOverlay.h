#pragma once

namespace taltrove {
class Canvas;
}

namespace taltrove::content {

/// The builder's sticks and buttons, and the hints that name the keys.
Canvas& makeBuilderOverlay();

}  // namespace taltrove::content
