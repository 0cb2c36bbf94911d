#pragma once

#include <string>

#include "location/QdFile.h"
#include "stress/Session.h"

namespace taltrove::stress {

/// Starts a level with every rule, and a gun, a door and each kind of machine within reach.
void startSampleGame(Session& session);
/// The open location as the game would save it.
std::string savedScene();
/// Plants the content in the data folder, as one of the player's own files.
std::shared_ptr<QdFile> plantFile(const std::string& terrain, QdFilesType type, std::string_view content);
/// Walks, fires, uses and looks for a moment, and sometimes draws the result.
void playBriefly(Driver& driver);

}  // namespace taltrove::stress
