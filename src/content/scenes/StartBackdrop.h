#pragma once

namespace taltrove {
class Widget;
}

namespace taltrove::content {

/// The little place beside the start menu, with its light, and a slowly drifting camera that draws into `window`.
void addStartBackdrop(Widget& window);

}  // namespace taltrove::content
