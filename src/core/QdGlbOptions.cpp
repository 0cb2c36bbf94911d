/*
 * Starts up, loads and stores the state that outlives scenes. One list of keys and fields serves
 * both loading and saving, so a setting added to it takes part in both. Start-up runs once and its
 * order matters: settings come first, since audio and the check for built-in files read them, and
 * the language comes before the addresses that default to its help document. The remaining
 * functions are small helpers for flags, sound and links.
 */
#include "core/QdGlbOptions.h"

#include "core/OpenAddress.h"
#include "core/QdLocale.h"
#include "core/QdMsg.h"
#include "core/StoredSetting.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/Log.h"
#include "engine/host/Settings.h"
#include "engine/input/Input.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Resources.h"
#include "location/QdColectionsDB.h"
#include "location/QdFiles.h"
#include "menus/QDOptionControlUI.h"
#include "play/QdRule.h"
#include "texts/Notices.h"

namespace taltrove {
namespace {

using Options = QdGlbOptions;

/// Each stored field with its key. A missing key leaves the field as it is.
template <class Visit>
void forEachSetting(Visit visit) {
    // The keys are what stored settings are found by; renaming one makes its old value
    // unreachable, and the field then keeps its default.
    visit("UserName", Options::UserName);
    visit("curSaveName", Options::curSaveName);
    visit("curTerrainName", Options::curTerrainName);
    visit("isDontAskRateAgain", Options::isDontAskRateAgain);
    visit("AskRateCount", Options::AskRateCount);
    visit("versionSave", Options::versionSave);
    visit(Options::SVID_CURRENSYSUM, Options::currencySum);
    visit("GameLevel", Options::GameLevel);
    visit("isUseMobileJoystick", Options::isUseMobileJoystick);
    visit("isAutoRepeatSetTemplate", Options::isAutoRepeatSetTemplate);
    visit("isAutoRepeatSet", Options::isAutoRepeatSet);
    visit("isAutoRepeatSetInGrid", Options::isAutoRepeatSetInGrid);
    visit("isAutoRepeatMaterial", Options::isAutoRepeatMaterial);
    visit("isAudioPlay", Options::isAudioPlay);
    visit("AudioVol", Options::AudioVol);
    visit("AvatarPrefabName", Options::AvatarPrefabName);
    visit("isUseSaveAvatar", Options::isUseSaveAvatar);
}

void loadAddresses() {
    // Depends on the language, so this has to run after it is set.
    const std::string help = QdLocale::getInfoString(IDsInfo::URL_HELP);
    Options::UrlHome = Settings::getString("UrlHome", help);
    Options::UrlShopHome = Settings::getString("UrlShopHome", help);
    Options::UrlShopGooglPlay = Settings::getString("UrlShopGooglPlay", help);
    Options::UrlAppGooglPlay = Settings::getString("UrlAppGooglPlay", help);
    Options::UrlShopAppStore = Settings::getString("UrlShopAppStore", help);
}

void loadCatalogue() {
    SceneObject* catalogue = Templates::load("QdColectionsDB");
    // Without the template the handle stays null, so its users have to allow for that.
    Options::curColDB = catalogue ? catalogue->get<QdColectionsDB>() : nullptr;
    if (Options::curColDB) Options::curColDB->Load();
}

/// The version counts as installed only when every file is, so that a failed copy is tried again at the next start.
void installBuiltInFiles() {
    // Any difference counts, so a stored version that is higher than this one also installs the
    // files.
    if (!Options::isInstallingBuiltInFiles || Options::versionSave == Options::version) return;
    Log::info("Init new version: {}", Options::version);
    QdFiles::Installation installed;
    // Each kind is tried even when an earlier one failed, so that the notice covers everything
    // that is missing.
    for (QdFilesType type :
         {QdFilesType::LocationsLVL, QdFilesType::Locations, QdFilesType::Template, QdFilesType::LibirintPreset})
        installed.add(QdFiles(type).InitDir());
    if (installed) {
        // Changes only the field; the number reaches the store when SaveGame runs.
        Options::versionSave = Options::version;
        return;
    }
    // A level missing without a word looks like a game that lost it.
    const std::vector<std::string>& missing = installed.notInstalled;
    fmt::print(stderr, "{} of the game's own files could not be installed{}; the next start tries again:\n",
               missing.size(), installed.because == Files::Failure::diskFull ? ", as the disk is full" : "");
    for (const std::string& file : missing) fmt::print(stderr, "  {}\n", file);
    QdMsg::notify(notInstalledNotice(missing.size(), installed.because));
}

}  // namespace

void QdGlbOptions::Init() {
    if (isInit) return;
    // Set before the work, so that a call made during start-up returns at once instead of starting
    // again.
    isInit = true;
    LoadGame();
    applyAudioSettings();
    QdLocale::setLanguage();
    loadAddresses();
    loadCatalogue();
    QdFiles::initMetadate();
    installBuiltInFiles();
    CurRule = std::make_shared<QdRule>();
    CurRule->loadCurParam();
}

void QdGlbOptions::LoadGame() {
    // These defaults must precede the loading, which leaves a field alone when its key is missing.
    // They replace the initial values in the class, such as a volume of 1.
    UserName = "Anonymous";
    AudioVol = 0.5f;
    isUseMobileJoystick = Input::hasTouchScreen();
    forEachSetting([](const char* key, auto& field) { loadSetting(key, field); });
    // Stays true until SaveGame has stored false once.
    isFirstRun = GetBool("isFirstRun", true);
    QDOptionControlUI::LoadOptions();
}

void QdGlbOptions::SaveGame() {
    forEachSetting([](const char* key, const auto& field) { storeSetting(key, field); });
    // Writes only the store, so `isFirstRun` keeps its value for the rest of this run.
    SetBool("isFirstRun", false);
    Settings::save();
}

// Sets the fields without storing them. Two values differ from those the fields begin with:
// `tachSencety` begins at 500 and `CameraStepMove` at 0.5.
void QdGlbOptions::SetDefaultControlOptions() {
    tachSencety = 1800;
    MainCamfieldOfView = unzoomedFieldOfView;
    CameraViewStepZoom = 5;
    CameraViewStepMove = 5;
    CameraStepMove = 3.5f;
    UpObjMouseStepMove = 1;
    UpObjTachStepMove = 0.01f;
    rotateSpeed = 400;
    JosticSenserLeftInEditor = 1;
    JosticSenserRightInEditor = 2;
    JosticSenserLeftInGame = 1;
    verticalAngleStepInGame = 0.05f;
}

bool QdGlbOptions::GetBool(const std::string& key, bool fallback) {
    // The parameter doubles as the field to load into: without a stored value it comes back
    // unchanged.
    loadSetting(key, fallback);
    return fallback;
}

bool QdGlbOptions::GetBool(const std::string& key, int fallback) {
    // The comparison yields a bool and so picks the other overload, not this one again. A fallback
    // of 2 counts as false.
    return GetBool(key, fallback == 1);
}

void QdGlbOptions::SetBool(const std::string& key, bool state) {
    storeSetting(key, state);
}

std::string QdGlbOptions::getModeName() {
    return QdLocale::getInfoString(isEditorGame() ? IDsInfo::INF_MODE_EDIT : IDsInfo::INF_MODE_GAME);
}

// Has to be called again after either setting changes, as the audio engine is only told here.
void QdGlbOptions::applyAudioSettings() {
    Audio::setVolume(AudioVol);
    Audio::setPaused(!isAudioPlay);
}

void QdGlbOptions::PlayButton(SceneObject* button, int SleepTime) {
    AudioSource* click = button ? button->get<AudioSource>() : nullptr;
    // With sound off or no audio source there is no click to hear out, so the wait is skipped too.
    if (!isAudioPlay || !click) return;
    click->volume = AudioVol;
    click->play();
    // Clock takes seconds: 250 becomes 0.25.
    if (SleepTime > 0) Clock::hold(float(SleepTime) / 1000);
}

void QdGlbOptions::goToOsShop() {
    // The address is empty until Init has loaded it. If it cannot be opened, the player is shown
    // it in a notice.
    openAddress(UrlAppGooglPlay);
}

}  // namespace taltrove
