/*
 * Ties the names of the menu scenes to the functions that build them. The builders are handed over
 * uncalled, and a scene is known by its string alone, so renaming one here also means renaming it
 * wherever it is opened.
 */
#include "content/scenes/MenuScenes.h"

#include "engine/scene/Scenes.h"

namespace taltrove::content {

void defineMenuScenes() {
    Scenes::define("StartMenu", buildStartMenu);
    Scenes::define("QdFilesSelect", buildFileSelection);
    Scenes::define("QdSavaSelect", buildSaveSelection);
    Scenes::define("QdMenuSelectGame", buildSavedGames);
    Scenes::define("QdAvatarSelect", buildAvatarSelection);
    Scenes::define("QdWeaponsSelect", buildWeaponSelection);
    Scenes::define("QdFormNewEditor", buildNewLocationForm);
    Scenes::define("Options", buildOptions);
    Scenes::define("QdSetRate", buildRatePrompt);
    Scenes::define("FeedBack01", buildFeedback);
    Scenes::define("ReciveMenu", buildReceivedFile);
}

}  // namespace taltrove::content
