#pragma once

#include "app/Options.h"
#include "stress/Round.h"

namespace taltrove::stress {

/// Kills the game, or fills its disk, at random points while it saves a location, a game or the settings. The old or
/// the new file must be there whole, a failure must be reported as one, and no leftover may show in a list.
void interruptSaves(const Options& options, const Round& round);

}  // namespace taltrove::stress
