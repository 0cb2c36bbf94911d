// The side of QdTerrainIO that restores a scene from a location file. ItemReader.cpp creates the objects.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "character/vok_zel_CharecterType.h"
#include "character/vok_zel_FirstPersonController.h"
#include "core/QdGlbOptions.h"
#include "engine/host/Files.h"
#include "engine/host/Log.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/terrain/Terrain.h"
#include "location/LocationKeys.h"
#include "location/QdFile.h"
#include "location/QdItem.h"
#include "location/QdTerrainIO.h"
#include "location/SavedPose.h"
#include "location/TerrainTail.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdMenuManager.h"
#include "play/QdPCSlots.h"
#include "play/QdRule.h"
#include "play/QdRuleReferee.h"
#include "play/QdTimer.h"
#include "sky/DayNightController.h"
#include "sky/QdCalendarGUI.h"

namespace taltrove {
namespace {

using Store = QdTerrainIO;
namespace key = locationKey;

/// Within what the writer writes, so that no file can take the game's time and memory for itself. A count of objects
/// beyond the lines that could hold them is only a lie, and what is there is read. The count is the store's first
/// line of its key, found as the store would find it.
FileRefusal refusalOfSize(std::string_view text) {
    const std::int64_t lines = std::ranges::count(text, '\n');
    if (lines > key::mostLines) return FileRefusal::tooManyLines;
    const std::string countKey = fmt::format("\n{}=", key::itemCount);
    const std::size_t countAt = text.find(countKey);
    if (countAt == text.npos) return FileRefusal::none;
    const std::size_t valueAt = countAt + countKey.size();
    int count = 0;
    SaveReader(text.substr(valueAt, text.find('\n', valueAt) - valueAt)).read(count);
    return std::min<std::int64_t>(count, lines) <= key::mostItems ? FileRefusal::none : FileRefusal::tooManyObjects;
}

/// The whole file, read once, so that what is examined is what is loaded.
Opened<std::string> readLocation(QdFile& file) {
    file.isSave = true;
    const std::string fileName = file.getFullFileName();
    if (fileName.empty()) {  // a save whose location has a name that no folder can have
        const FileRefusal refusal = QdFile::refusalOfName(file.baseName);
        return {.outcome = refusal != FileRefusal::none ? refusal : FileRefusal::other};
    }
    FileContent content = Files::readWhole(fileName, QdFile::largestFile);
    if (!content) Log::warning("Error read file: {}", fileName);
    return {std::move(content.bytes), content.failure};
}

/// Into a copy: the current rule may still be the one that a file list read from a header, and that list shows it.
void restoreRule() {
    if (!Store::isRuleInTerrain()) return;
    const std::shared_ptr<QdRule>& current = QdGlbOptions::CurRule;
    auto rule = current ? std::make_shared<QdRule>(*current) : std::make_shared<QdRule>();
    rule->loadFromTerrain();
    QdGlbOptions::CurRule = std::move(rule);
    QdTimer::timeCurent = Store::GetFloat(key::playTime, 0);
}

void restoreProgress() {
    const QdRule* rule = QdGlbOptions::CurRule.get();
    QdRuleReferee* referee = QdRuleReferee::me1.get();
    if (!rule || !referee) return;
    if (rule->isLimitShot) referee->setNumBullets(Store::GetInt(key::bulletsLeft, 0));
    if (rule->isLimitTargets) referee->setHitTarget(Store::GetInt(key::targetsHit, 0));
}

void restoreHourClock() {
    DayNightController* clock = DayNightController::me1.get();
    QdCalendarGUI* panel = QdMenuManager::calendar.get();
    if (!clock || !panel) return;
    Store::read(key::hour, clock->startTime);
    clock->currentTime = clock->startTime;
    Store::read(key::isTimeRunning, panel->isAutoTime);
    Store::read(key::daySpeed, panel->isAutoTime ? clock->daySpeedMultiplier : clock->daySpeedMultiplierSave);
    if (!panel->isAutoTime) clock->daySpeedMultiplier = 0;
}

void restoreSlots() {
    for (QdPCSlots* slots : Scenes::findComponents<QdPCSlots>())
        if (const QdItem* item = slots->get<QdItem>())
            slots->SetFromSaveString(Store::GetString(key::numbered(key::slots, item->numItem)));
}

SceneObject* ifCharacter(SceneObject* object) {
    return object && object->get<vok_zel_CharecterType>() && object->get<QdCurPlaeyr>() ? object : nullptr;
}

SceneObject* createAvatar() {
    const SceneObject* model = ifCharacter(Templates::load(QdGlbOptions::AvatarPrefabName));
    if (!model) model = ifCharacter(Templates::load(QdGlbOptions::defaultAvatar));
    if (!model) return nullptr;

    // It starts where the builder stands, unless the file says where the player does.
    const Transform& start = QdGlbOptions::CurPlayer ? QdGlbOptions::CurPlayer->transform() : model->transform();
    SceneObject& avatar = model->copy(start.position(), start.rotation());
    if (QdPCSlots* slots = avatar.get<QdPCSlots>()) slots->LoadDefault();
    return &avatar;
}

/// The editor only marks the file's character. A game always gets a character, also from a file that lost its own.
void choosePlayer() {
    const int number = Store::GetInt(key::playerNumber, -1);
    const bool wantsSavedOne = number >= 0 && (QdGlbOptions::isEditorGame() || QdGlbOptions::isUseSaveAvatar);
    SceneObject* character = wantsSavedOne ? ifCharacter(Store::findItem(number)) : nullptr;
    if (!character && !QdGlbOptions::isEditorGame()) character = createAvatar();
    if (!character) return;

    character->get<QdCurPlaeyr>()->isBootMeOnPlay = true;
    if (QdGlbOptions::isEditorGame()) return;
    character->setActive(true);
    character->get<vok_zel_CharecterType>()->setBotType(vok_zel_BotType::curPlayer);
    QdGlbOptions::CurPlayer = character->get<QdCurPlaeyr>();
}

/// The editor saves where the middle of the builder's body is, but a character's origin is at its feet.
void standOnFloor(QdCurPlaeyr& player) {
    constexpr float aboveFloor = vok::zel::vok_zel_FirstPersonController::standingHeight / 2 + 0.2f;
    const Ray down{player.transform().position(), axis::down};
    if (const auto floor = Physics::castRay(down, aboveFloor, {.ignoring = &player.object()}))
        player.transform().setPosition(floor->point);
}

void restorePlayer(QdCurPlaeyr& player) {
    SavedPose pose = SavedPose::of(player.transform());
    for (int i = 0; i < 3; ++i) {
        Store::read(key::playerPosition[i], pose.position[i]);
        Store::read(key::playerAngles[i], pose.angles[i]);
    }
    if (pose.isPlausible()) player.transform().setPose(pose.position, fromEuler(pose.angles));
    player.curScope = Store::GetInt(key::score, 0);
}

/// A group is held and placed by its origin, so that goes under the middle of its members, wherever they were built.
void centreOnMembers(Transform& group) {
    Bounds members;
    for (const Transform* member : group.children())
        if (const auto bounds = member->object().get<QdItem>()->getBounds()) members.include(*bounds);
    if (members.isEmpty()) return;
    const Vec3 foot{members.center().x, members.min.y, members.center().z};
    for (Transform* member : group.children()) member->move(-foot);
    group.setPosition(foot);
}

}  // namespace

FileOutcome QdTerrainIO::takeText(std::string text) {
    const FileRefusal size = refusalOfSize(text);
    saveText.assign(size == FileRefusal::none ? std::move(text) : std::string());
    if (size != FileRefusal::none) return size;
    return hasLocationKeys() ? FileOutcome() : FileRefusal::notAGameFile;
}

FileOutcome QdTerrainIO::examine(std::string_view content, std::string_view terrain) {
    if (const FileOutcome taken = takeText(QdFile::textPartOf(content)); !taken) return taken;
    if (GetInt(key::version, 0) > QdGlbOptions::version) return FileRefusal::tooNew;
    if (isTerrainGen(terrain) && !TerrainTail::fits(QdFile::tailOf(content))) return FileRefusal::notAGameFile;
    return {};
}

FileOutcome QdTerrainIO::LoadTerrain(const QdFile* file) {
    if (file && file->version > QdGlbOptions::version) return FileRefusal::tooNew;
    QdFile* current = QdGlbOptions::curSaveFile.get();
    if (!current) return FileRefusal::missing;
    Log::info("LoadTerrain: {}", current->name);
    const auto startTime = std::chrono::steady_clock::now();
    const auto seconds = [&startTime] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - startTime).count();
    };
    Opened<std::string> content = readLocation(*current);
    if (!content) return content.outcome;
    Terrain* terrain = Terrain::active();
    const std::string terrainName = terrain ? terrain->name() : "";
    if (const FileOutcome examined = examine(content.made, terrainName); !examined) return examined;
    Log::info("LoadTerrain: the text of {} lines read in {:.3f} s", saveText.lineCount(), seconds());
    if (isTerrainGen(terrainName)) {
        const std::optional<TerrainTail> ground = TerrainTail::parse(QdFile::tailOf(content.made));
        if (!ground) return FileRefusal::notAGameFile;  // what is examined fits, so only a fault of ours comes here
        ground->applyTo(*terrain);
    }
    std::string().swap(content.made);  // the store holds the text, and the objects made from it need the room

    restoreRule();
    if (current->type == QdFilesType::SaveGame) restoreProgress();
    restoreHourClock();
    for (int i = 0; i < QdTeams::count; ++i)  // before the objects, which wear their colours
        QdGlbOptions::curTeams.TeamList[i].SetFromSaveString(GetString(key::numbered(key::team, i)));
    LoadAllItems(savePrefix, nullptr);
    restoreSlots();
    QdFpsFromSaveString(GetString(key::builder));
    choosePlayer();
    if (QdGlbOptions::CurPlayer) restorePlayer(*QdGlbOptions::CurPlayer);
    if (QdGlbOptions::CurPlayer && !QdGlbOptions::isEditorGame() && current->type != QdFilesType::SaveGame)
        standOnFloor(*QdGlbOptions::CurPlayer);
    QdMenuManager::isZoom = false;
    Log::info("LoadTerrain: {} objects in {:.3f} s", allQdItems.size(), seconds());
    saveText.assign({});  // all is read; the text of a large location would hold a hundred megabytes through play
    return {};
}

Opened<SceneObject*> QdTerrainIO::LoadTemplate(QdFile& file) {
    const auto startTime = std::chrono::steady_clock::now();
    Log::info("LoadTemplate: {}", file.FileName);
    const Opened<std::string> content = readLocation(file);
    if (!content) return {.outcome = content.outcome};
    // Its objects are placed on whatever ground is being built on, which stays as it is.
    if (const FileOutcome examined = examine(content.made, templateTerrain); !examined) return {.outcome = examined};

    SceneObject& group = SceneObject::create(file.name);
    group.add<QdItem>().isTemplate = true;
    LoadAllItems("", &group);
    centreOnMembers(group.transform());
    lastLoadTime = std::chrono::duration<double>(std::chrono::steady_clock::now() - startTime).count();
    return {.made = &group};
}

SceneObject* QdTerrainIO::QdFpsFromSaveString(std::string_view record) {
    auto* walker = Scenes::findComponent<vok::zel::vok_zel_FirstPersonController>(Search::IncludeInactive);
    if (!walker) {
        Log::warning("There is no builder to restore");
        return nullptr;
    }
    SaveReader fields(record);
    if (const std::optional<SavedPose> pose = SavedPose::read(fields)) pose->applyTo(walker->transform());
    return &walker->object();
}

}  // namespace taltrove
