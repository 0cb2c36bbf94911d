#pragma once

namespace taltrove::content {

/// Names the keys of play: all of them to a newcomer and while the pointer is free, and otherwise only the one that
/// the moment calls for.
void addPlayHints();

}  // namespace taltrove::content
