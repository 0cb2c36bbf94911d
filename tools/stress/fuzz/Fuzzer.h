#pragma once

#include <string>

#include "app/Options.h"
#include "stress/Round.h"

namespace taltrove::stress {

/// Feeds mutated inputs to a reader, and breeds from those that take new branches. A finding aborts the process and
/// leaves its input in the working folder. Given `onlyInput`, it reads and plays just that file.
void fuzz(const std::string& readerName, const Options& options, const Round& round, const Path& onlyInput);

}  // namespace taltrove::stress
