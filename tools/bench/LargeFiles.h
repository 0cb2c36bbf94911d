#pragma once

#include <string>
#include <string_view>

namespace taltrove::bench {

/// Given this argument and a data folder, `taltrove-bench` writes the largest location into it, for the game to open.
inline constexpr std::string_view largestLocationArgument = "--write-largest-location";
/// Given this argument, a data folder and optionally a count and a spacing in metres, it writes a pile of crates.
inline constexpr std::string_view piledLocationArgument = "--write-piled-location";

/// A location as large as the reader takes: 100,000 blocks, each with eleven more lines, some 96 MB. Of these, the keys
/// of the parts that the reader looks for on an object (which a block lacks), a link to its parent in chains of ten,
/// and a key that nothing reads.
std::string largestLocation();
/// Writes it as "Largest" among the player's own locations, on "Terrain01". Returns the exit code.
int writeLargestLocation(const std::string& dataFolder);

/// Crates that fall, in front of the player: a stranger's file that asks the physics for the most that it can. With no
/// spacing, all of them lie at one spot; otherwise in a cube, with their middles that many metres apart.
std::string piledLocation(int count, float spacing = 0);
/// Writes it as "Piled" among the player's own locations, on "Terrain01". Returns the exit code.
int writePiledLocation(const std::string& dataFolder, int count, float spacing = 0);

}  // namespace taltrove::bench
