#pragma once

namespace taltrove::content {

/// Registers the scenes of all menu screens.
void defineMenuScenes();

// Their recipes.
void buildStartMenu();
void buildFileSelection();
void buildSaveSelection();
void buildSavedGames();
void buildAvatarSelection();
void buildWeaponSelection();
void buildNewLocationForm();
void buildOptions();
void buildRatePrompt();
void buildFeedback();
void buildReceivedFile();

}  // namespace taltrove::content
