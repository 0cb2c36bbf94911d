#pragma once

#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Handle.h"
#include "location/QdTeams.h"
#include "location/QdTerreinMakeMetod.h"

namespace taltrove {

class QdColectionsDB;
class QdCurPlaeyr;
class QdFile;
class QdRule;
class SceneObject;

enum class QdGameOverType { None, TimeOut, NoBullit, PlayerDiad, maxScope, maxTargets, manualStop };
enum class QdGameLoseType { None, PlayerDiad, NoScope, NoTargets };

/// The state that outlives scenes: the running game, the player's settings and progress, and tuning values.
class QdGlbOptions {
public:
    enum class QdGameType { None, Editor, OnePlayer, NetPlayer, MatchPlayer };

    /// The data version that every file is written with; newer files are refused.
    static constexpr int version = 12;
    static inline int versionSave = 0;  ///< The version whose built-in files are installed.
    /// False in a run that writes the built-in files itself, and so has none to install yet.
    static inline bool isInstallingBuiltInFiles = true;
    static inline bool isFirstRun = true;
    static inline bool isInit = false;

    // The running game

    static inline Handle<QdCurPlaeyr> CurPlayer;
    static inline std::shared_ptr<QdRule> CurRule;
    static inline QdTeams curTeams;
    static inline Handle<QdColectionsDB> curColDB;
    static inline QdGameType curGameType = QdGameType::None;
    static inline bool isEditorMode = false;  ///< The placement editor is on, rather than the builder just walking.
    static inline bool isTemplateEdit = false;
    static inline bool isLabirintEdit = false;
    static inline bool isNewGame = false;
    static inline bool isNewTerrain = false;  ///< The location scene starts empty instead of loading a file.
    static inline bool isGameOver = false;
    static inline bool isGameVictory = false;
    static inline bool isGameVictoryChgLvl = false;
    static inline QdGameOverType GameOverType = QdGameOverType::None;
    static inline QdGameLoseType GameLoseType = QdGameLoseType::None;
    static inline Handle<SceneObject> GobjForSelect;  ///< What the use command acts on.
    static inline bool isUseNet = false;
    static inline bool isUseMatch = false;
    static inline bool isNetHost = false;
    static inline bool isNetClient = false;
    static constexpr int maxScopeForOneTarget = 25;
    static constexpr int numSlots = 8;

    // The current files

    static inline std::string curTerrainName;
    static inline std::string curSaveName = "Default";
    static inline std::shared_ptr<QdFile> curSaveFile;
    static inline std::shared_ptr<QdFile> baseLocationFile;  ///< The location that the current game save belongs to.

    // The player's settings and progress

    static inline std::string UserName;
    static inline int GameLevel = 0;
    static inline int currencySum = 200;
    static inline int currencySumLastAdd = 0;
    static inline const std::string currencyChar = "@";
    static constexpr const char* defaultAvatar = "QdiPeopls/D02";
    static inline std::string AvatarPrefabName = defaultAvatar;
    static inline bool isUseSaveAvatar = true;
    static inline bool isAudioPlay = true;
    static inline float AudioVol = 1;
    static inline bool isAutoRepeatSet = true;
    static inline bool isAutoRepeatSetInGrid = true;
    static inline bool isAutoRepeatSetTemplate = true;
    static inline bool isAutoRepeatMaterial = true;
    static inline bool isDontAskRateAgain = false;
    static inline int AskRateCount = 0;

    // Controls and cameras

    static inline bool isUseMobileJoystick = true;
    static inline bool isPressButtonOnRotate = true;
    static inline bool isJoystikDobleClick = false;
    static inline int JosticMovementRange = 100;
    static inline float JosticSenserLeftInEditor = 1;
    static inline float JosticSenserLeftInGame = 1;
    static inline float JosticSenserRightInEditor = 2;
    static inline float verticalAngleStepInGame = 0.05f;
    static inline float tachSencety = 500;
    static constexpr float unzoomedFieldOfView = 60;  ///< Degrees, bottom to top.
    static inline float MainCamfieldOfView = unzoomedFieldOfView;
    static inline float CameraViewStepZoom = 5;
    static inline float CameraViewStepMove = 5;
    static inline float CameraStepMove = 0.5f;
    static inline float UpObjMouseStepMove = 1;
    static inline float UpObjTachStepMove = 0.01f;
    static inline float rotateSpeed = 400;
    static constexpr float EditZoom = 6;
    static inline float curZoom = EditZoom;
    static inline float curUseZoom = 1;

    // The ground of a new location

    static inline QdTerreinMakeMetod GenTrn_MakeMetod = QdTerreinMakeMetod::plane;
    static inline float GenTrn_Circle_wallsHeight = 0.05f;  ///< A fraction of the terrain's height.
    static inline float GenTrn_Circle_holeRadius = 40;      ///< Height-map cells.
    static inline float GenTrn_Circle_craterRadius = 60;    ///< Height-map cells.
    static inline float GenTrn_Noise_power = 3;
    static inline float GenTrn_Noise_scale = 0.25f;
    static inline Vec2 GenTrn_Noise_startPoint{0, 0};
    static inline int GenTrn_diamond_square_GRAIN = 8;
    static inline bool GenTrn_diamond_square_FLAT = false;
    static inline float GenTrn_diamond_square_R = 0.6f;

    // Addresses: settings of the same names, which default to the help document of the language

    static inline std::string UrlHome;
    static inline std::string UrlShopHome;
    static inline std::string UrlShopGooglPlay;
    static inline std::string UrlAppGooglPlay;
    static inline std::string UrlShopAppStore;

    // Stored forms

    static constexpr const char* SVID_CURRENSYSUM = "currencySum";
    static constexpr const char* SlotNameDft = "DefaultSlot_";
    static constexpr const char* SerializeSeparator = "~";
    static constexpr char SerializeSeparatorChar = '~';

    /// The start-up that every entry scene asks for first; only the first call does anything.
    static void Init();
    static void LoadGame();
    /// Stores the settings and progress, and writes the store out.
    static void SaveGame();
    static void SetDefaultControlOptions();

    /// A stored flag is true only when it is exactly 1.
    static bool GetBool(const std::string& key, bool fallback);
    static bool GetBool(const std::string& key, int fallback);
    static void SetBool(const std::string& key, bool state);

    /// Whether locations open for building, whatever `isEditorMode` says.
    static bool isEditorGame() { return curGameType == QdGameType::Editor; }
    static std::string getModeName();

    /// Makes `isAudioPlay` and `AudioVol` heard.
    static void applyAudioSettings();
    /// Plays the click of the audio source on `button`, then waits `SleepTime` milliseconds so that it is heard out.
    static void PlayButton(SceneObject* button, int SleepTime);
    static void goToOsShop();
};

}  // namespace taltrove
