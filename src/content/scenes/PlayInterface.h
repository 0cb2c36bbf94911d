#pragma once

namespace taltrove {
class QdMenuManager;
}

namespace taltrove::content {

/// Gives a location scene its referee, clock, score display and game-over dialog.
void addPlayInterface(QdMenuManager& controller);

}  // namespace taltrove::content
