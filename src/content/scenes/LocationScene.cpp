/*
 * Each terrain is registered as a scene of the same name, and its contents are created when that
 * scene's function runs. furnishLocation then adds terrain, sky, controller, player, cameras,
 * interface and dialogs in an order that matters, as later parts take the terrain or the
 * controller from earlier ones. The game's global options decide whether it is played or edited.
 */
#include "content/scenes/LocationScene.h"

#include "content/characters/PlayHints.h"
#include "content/characters/PlayOverlay.h"
#include "content/editor/EditorContent.h"
#include "content/objects/Behaviours.h"
#include "content/scenes/LocationDialogs.h"
#include "content/scenes/PlayInterface.h"
#include "content/sky/Sky.h"
#include "content/terrains/Terrains.h"
#include "core/FrameRate.h"
#include "core/QdGlbOptions.h"
#include "core/QdLocale.h"
#include "core/QdMsg.h"
#include "core/QdSceeneSizer.h"
#include "engine/physics/Fracture.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/scene/Scenes.h"
#include "engine/terrain/Terrain.h"
#include "location/QdFile.h"
#include "location/QdTerrainIO.h"
#include "play/QdMenuManager.h"
#include "sky/QdCalendarGUI.h"

namespace taltrove::content {
namespace {

constexpr float nearPlane = 0.05f;

/// For a scene that no menu has opened: it starts as a new location in the editor.
void beginNewLocation(const std::string& terrainName) {
    QdGlbOptions::curGameType = QdGlbOptions::QdGameType::Editor;
    QdGlbOptions::isNewTerrain = true;
    QdGlbOptions::isTemplateEdit = terrainName == QdTerrainIO::templateTerrain;
    QdGlbOptions::curTerrainName = terrainName;
    // The location has no file yet, so it starts with the default name and a QdFile with an empty
    // first argument. isTemplateEdit must already be set, as it picks the file's type.
    QdGlbOptions::curSaveName = QdLocale::getInfoString(IDsInfo::INF_DFTNAME);
    QdGlbOptions::curSaveFile = std::make_shared<QdFile>(
        "", QdGlbOptions::isTemplateEdit ? QdFilesType::Template : QdFilesType::Locations, QdFileSubCateogory::User);
}

QdMenuManager& addController() {
    SceneObject& controller = SceneObject::create("SceneController");
    // Added switched off, so the calendar is not active when the scene starts.
    controller.add<QdCalendarGUI>().setEnabled(false);
    controller.add<QdSceeneSizer>();
    controller.add<FrameRate>();
    controller.add<Quality>();
    controller.add<QdMsg>();
    controller.add<Fracture>();
    return controller.add<QdMenuManager>();
}

void setViewDistance(float metres) {
    // Inactive cameras are included, because one that is switched on later needs the same far
    // plane.
    for (Camera* camera : Scenes::findComponents<Camera>(Search::IncludeInactive)) {
        camera->farPlane = metres;
        if (camera->object().tag == "MainCamera") camera->nearPlane = nearPlane;
    }
}

void furnishLocation(const std::string& terrainName) {
    QdGlbOptions::Init();
    // A game type set beforehand is kept. None means that the scene was started directly.
    if (QdGlbOptions::curGameType == QdGlbOptions::QdGameType::None) beginNewLocation(terrainName);

    Environment::current().expectsAction = true;
    const Terrain& terrain = addTerrain(terrainName);
    makeSolid(terrain.object(), Substance::Earth);
    // Grows with the terrain: one that is 1000 wide gives 2500 + 2 * 1000 = 4500.
    const float viewDistance = 2500 + 2 * terrain.data->size().x;
    QdMenuManager& controller = addController();
    addLocationSky(controller.object(), viewDistance, waterLevel(terrain));
    addPlayInterface(controller);
    controller.MobileControlCanv = makePlayOverlay();
    makeUseOverlay();
    makePlayerMarker();
    if (!QdGlbOptions::isEditorGame()) addPlayHints();

    // One unit above the starting point, so that the player does not start inside the ground.
    controller.PlayerFPC = makeBuilder(startingPoint(terrain) + axis::up);
    controller.PlayerFPC->tag = "Player";
    makeTopCamera(terrain.data->size(), startingPoint(terrain));
    addEditorInterface(controller);
    addSaveDialog();
    addControlOptions();

    // Comes last, since it reaches just the cameras that exist by now.
    setViewDistance(viewDistance);
}

}  // namespace

void defineLocationScenes() {
    // The lambda keeps the pointer and not a copy of the text, so the names must live as long as
    // the scene definitions.
    const auto define = [](const char* name) { Scenes::define(name, [name] { furnishLocation(name); }); };
    for (const char* name : QdTerrainIO::TerrainList) define(name);
    define(QdTerrainIO::templateTerrain);
}

}  // namespace taltrove::content
