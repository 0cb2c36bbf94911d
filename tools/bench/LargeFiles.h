#pragma once

#include <string>
#include <string_view>

namespace taltrove::bench {

/// Given this argument and a data folder, `taltrove-bench` writes the largest location into it, for the game to open.
inline constexpr std::string_view largestLocationArgument = "--write-largest-location";

/// A location as large as the reader takes: 100,000 blocks, each with eleven more lines, some 96 MB. Of these, the keys
/// of the parts that the reader looks for on an object (which a block lacks), a link to its parent in chains of ten,
/// and a key that nothing reads.
std::string largestLocation();
/// Writes it as "Largest" among the player's own locations, on "Terrain01". Returns the exit code.
int writeLargestLocation(const std::string& dataFolder);

}  // namespace taltrove::bench
