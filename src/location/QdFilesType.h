#pragma once

namespace taltrove {

/// What a game file holds. The numbers are stored in maze setups.
enum class QdFilesType { Locations, Template, SaveGame, None, LibirintPreset, LocationsLVL, help };

/// Whose a file is: built in, the player's own, or received into one of two categories.
enum class QdFileSubCateogory { Dft, User, Friend, Familiar };

}  // namespace taltrove
