#pragma once

#include <memory>
#include <vector>

namespace taltrove {
class QdFile;
}

namespace taltrove::bench {

using BuiltInFile = std::shared_ptr<QdFile>;

/// The levels, then the locations.
std::vector<BuiltInFile> builtInFiles();
/// What "New" does after its hold, up to the end of the first drawn frame.
void startGame(const BuiltInFile& file);
/// Adds benchmarks for each built-in file, which only a running game can list.
void registerLevels();

}  // namespace taltrove::bench
