#pragma once

#include <string>

#include "engine/host/Files.h"

namespace taltrove {

/// Writes a picture of every object and material whose path contains one of the comma-separated `words`, named by its
/// key, and in "sheets" labelled contact sheets for each category. Needs a running engine with the content defined.
/// Throws if a picture can't be written.
void writeContactSheets(const Path& folder, const std::string& words);

}  // namespace taltrove
