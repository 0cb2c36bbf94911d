#pragma once

#include "app/Options.h"
#include "stress/Round.h"

namespace taltrove::stress {

/// Lets monkeys play, one for each seed from the round's on. Each starts the game twice on a new data folder, and
/// every so often must be able to get back to the start menu. False when any of them found something.
bool letMonkeysPlay(const Options& options, const Round& round);

}  // namespace taltrove::stress
