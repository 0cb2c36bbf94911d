#pragma once

namespace taltrove::content {

/// The little place behind the start menu, with its light and its slowly drifting camera.
void addStartBackdrop();

}  // namespace taltrove::content
