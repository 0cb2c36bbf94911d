// The side of QdTerrainIO that turns the open scene into a location file.

#include "core/QdGlbOptions.h"
#include "engine/host/Log.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/terrain/Terrain.h"
#include "location/LocationKeys.h"
#include "location/QdFile.h"
#include "location/QdItem.h"
#include "location/QdPreset.h"
#include "location/QdTeamLocation.h"
#include "location/QdTerrainIO.h"
#include "location/SavedPose.h"
#include "location/TerrainTail.h"
#include "play/FW_GlassBreak.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdItemDevA.h"
#include "play/QdItemUse.h"
#include "play/QdMenuManager.h"
#include "play/QdPCSlots.h"
#include "play/QdPopUpTargetController.h"
#include "play/QdRule.h"
#include "play/QdRuleReferee.h"
#include "play/QdTimer.h"
#include "play/QdiCaruselBehaviour.h"
#include "play/TowerController.h"
#include "sky/DayNightController.h"
#include "sky/QdCalendarGUI.h"

namespace taltrove {
namespace {

using Store = QdTerrainIO;
namespace key = locationKey;

// Play comes first: outside the editor the answer is SaveGame, whatever type the file had. In the
// editor, template editing outranks the level, so GameLevel counts only for a plain location: -1
// gives Locations, 0 and up give LocationsLVL.
QdFilesType typeToSaveAs(const QdFile& file) {
    if (!QdGlbOptions::isEditorGame()) return QdFilesType::SaveGame;
    if (QdGlbOptions::isTemplateEdit) return QdFilesType::Template;
    return file.GameLevel < 0 ? QdFilesType::Locations : QdFilesType::LocationsLVL;
}

void writeRule(bool isGameSave) {
    QdRule* rule = QdGlbOptions::CurRule.get();
    if (!rule || !rule->isSaveInFile) return;
    // Only an empty startID is filled, on the live rule itself, so later saves of the same game
    // keep the first ID.
    if (isGameSave && rule->startID.empty()) rule->startID = QdRule::genStartID();
    rule->SaveToTerrain();
}

// The two rule counters are written under the same flags that restoreProgress tests, so a new
// counter needs its condition on both sides. Without a rule and a referee the score is left out
// too, and restorePlayer then takes 0.
void writeProgress() {
    const QdRule* rule = QdGlbOptions::CurRule.get();
    const QdRuleReferee* referee = QdRuleReferee::me1.get();
    if (!rule || !referee) return;
    if (rule->isLimitShot) Store::SetInt(key::bulletsLeft, referee->getNumBulletsToSave());
    if (rule->isLimitTargets) Store::SetInt(key::targetsHit, referee->curHitTarget);
    if (QdGlbOptions::CurPlayer) Store::SetInt(key::score, QdGlbOptions::CurPlayer->curScope);
}

// With no player the six keys are absent, and restorePlayer keeps the pose its character already
// has.
void writePlayerPose() {
    if (!QdGlbOptions::CurPlayer) return;
    const SavedPose pose = SavedPose::of(QdGlbOptions::CurPlayer->transform());
    for (int i = 0; i < 3; ++i) Store::SetFloat(key::playerPosition[i], pose.position[i]);
    for (int i = 0; i < 3; ++i) Store::SetFloat(key::playerAngles[i], pose.angles[i]);
}

void writeHourClock() {
    const DayNightController* clock = DayNightController::me1.get();
    if (!clock || !QdMenuManager::calendar) return;
    const bool isRunning = QdMenuManager::calendar->isAutoTime;
    Store::SetFloat(key::hour, clock->currentTime);
    Store::SetBool(key::isTimeRunning, isRunning);
    // A stopped clock has its multiplier at 0 after a load, with the real speed held in
    // daySpeedMultiplierSave. For a speed of 2 that was stopped, the file therefore gets 2 and not
    // 0, and the speed survives the next load.
    Store::SetFloat(key::daySpeed, isRunning ? clock->daySpeedMultiplier : clock->daySpeedMultiplierSave);
}

/// A pane stores no status, so a game keeps it broken by leaving it out. The editor keeps what the builder broke.
bool isGone(const QdItem& item) {
    const FW_GlassBreak* pane = item.get<FW_GlassBreak>();
    return item.object().isDoomed() || (pane && pane->isBroken && !QdGlbOptions::isEditorGame());
}

/// Every object in sight, then those that the characters keep in their slots.
std::vector<Handle<QdItem>> collectItems(const std::vector<QdPCSlots*>& carriers) {
    std::vector<Handle<QdItem>> items;
    for (QdItem* item : Scenes::findComponents<QdItem>()) items.emplace_back(item);
    for (const QdPCSlots* slots : carriers) slots->addQdItemInList(items);
    // The test for an empty handle must stay first, since isGone dereferences the object.
    std::erase_if(items, [](const Handle<QdItem>& item) { return !item || isGone(*item); });
    return items;
}

// Writes one line, such as "TowerController7=...", if the object has that component, and nothing
// if it lacks it. The number is saveNumItem, so writeItems must have set it before.
template <Savable Part>
void writePart(const QdItem& item, const char* partKey) {
    if (Part* part = item.get<Part>()) Store::SetString(key::numbered(partKey, item.saveNumItem), part->ToSaveString());
}

// An object gets at most 11 lines: its own, eight parts, its parent and, later, its slots.
// mostLines allows 12 for each, so whoever adds more kinds must raise that factor, or the reader
// could refuse a full location.
void writeItem(const QdItem& item, const SceneObject* terrain) {
    Store::SetString(key::numbered(key::item, item.saveNumItem), Store::GObjToSaveString(item));
    writePart<QdItemDevA>(item, key::device);
    writePart<QdPreset>(item, key::preset);
    writePart<TowerController>(item, key::turret);
    writePart<QdiCaruselBehaviour>(item, key::carousel);
    writePart<QdPopUpTargetController>(item, key::popUpTarget);
    writePart<QdItemUse>(item, key::use);
    writePart<QdTeamLocation>(item, key::spawnPoint);
    writePart<QdCurPlaeyr>(item, key::character);
    // An object directly under the terrain counts as having no parent.
    if (const SceneObject* parent = item.object().parent(); parent && parent != terrain)
        Store::SetString(key::numbered(key::parent, item.saveNumItem), item.getParentFullName());
}

bool isChosenCharacter(const QdItem& item) {
    const QdCurPlaeyr* character = item.get<QdCurPlaeyr>();
    return character && (QdGlbOptions::isEditorGame() ? character->isBootMeOnPlay : character->isBotMe());
}

/// Returns the number of the player's character, or -1.
int writeItems(const SceneObject* terrain) {
    const std::vector<QdPCSlots*> carriers = Scenes::findComponents<QdPCSlots>();
    // The list stays in the store after the call, and SaveTerrain takes its size from there.
    Store::allQdItems = collectItems(carriers);
    const int count = int(Store::allQdItems.size());
    // The count includes objects that are skipped below, so numbers can have gaps: of three
    // objects whose second has no template name, the count is 3 and the lines are numbered 0 and
    // 2.
    Store::SetInt(key::itemCount, count);
    // Done for the whole list before the first record is composed, so that a record can refer to
    // an object further on.
    for (int i = 0; i < count; ++i) Store::allQdItems[i]->numItemInSave = i;

    int playerNumber = -1;
    for (int i = 0; i < count; ++i) {
        QdItem& item = *Store::allQdItems[i];
        if (item.PrefabName.empty()) {
            Log::info("'{}' is not saved: it has no template name", item.name());
            continue;
        }
        item.saveNumItem = i;
        writeItem(item, terrain);
        // If several characters qualify, the last one in the list wins.
        if (isChosenCharacter(item)) playerNumber = i;
    }
    // Slots wait until the loop above has numbered the objects, just as the reader fills them only
    // after loading all objects.
    for (const QdPCSlots* slots : carriers)
        if (const QdItem* item = slots->get<QdItem>()) writePart<QdPCSlots>(*item, key::slots);
    return playerNumber;
}

}  // namespace

FileOutcome QdTerrainIO::SaveTerrain(const std::string& configName) {
    const Terrain* terrain = Terrain::active();
    if (!terrain || QdMenuManager::isLoadFailed) return FileRefusal::nothingToSave;

    // A reference to the shared pointer, so a file made here becomes the current one for later
    // saves and loads.
    std::shared_ptr<QdFile>& file = QdGlbOptions::curSaveFile;
    if (!file) file = std::make_shared<QdFile>();
    file->type = typeToSaveAs(*file);
    const std::string contents = composeLocation(*file);
    // The limit can be tested only now, because composeLocation fills the list. Exactly 100,000
    // objects pass; one more returns before Save, so nothing is written.
    if (std::ssize(allQdItems) > key::mostItems) {
        Log::warning("A location holds at most {} objects, and this one {}", key::mostItems, allQdItems.size());
        return FileRefusal::tooManyObjects;
    }
    const FileOutcome saved = file->Save(terrain->name(), configName, contents);
    if (saved) QdMenuManager::hasUnsavedEdits = false;
    return saved;
}

std::string QdTerrainIO::composeLocation(const QdFile& file) {
    const Terrain* terrain = Terrain::active();
    const bool isGameSave = file.type == QdFilesType::SaveGame;

    // Every key must follow a line feed. Without this first one, "version" would start at 0, where
    // KeyValueText indexes no line.
    saveText.assign("\n");
    SetInt(key::version, QdGlbOptions::version);
    SetString(key::terrain, terrain ? terrain->name() : "");
    SetInt(key::level, file.GameLevel);
    writeRule(isGameSave);
    if (!QdGlbOptions::isEditorGame()) SetFloat(key::playTime, QdTimer::timeCurent);
    if (isGameSave) writeProgress();
    writePlayerPose();
    writeHourClock();
    const int playerNumber = writeItems(terrain ? &terrain->object() : nullptr);
    SetString(key::builder, QdFpsToSaveString());
    // It follows writeItems, which finds the number. A -1 tells choosePlayer that no character was
    // saved.
    SetInt(key::playerNumber, playerNumber);
    for (int i = 0; i < QdTeams::count; ++i)
        SetString(key::numbered(key::team, i), QdGlbOptions::curTeams.TeamList[i].ToSaveString());
    if (!isTerrainGen()) return saveText.str();

    // The keys must go in before the text is copied, since the copy is what is returned. The tail
    // is appended to that copy alone, so the store keeps only text.
    TerrainTail::writeKeys(*terrain->data);
    std::string contents = saveText.str();
    TerrainTail::append(*terrain->data, contents);
    return contents;
}

std::string QdTerrainIO::GObjToSaveString(const QdItem& item) {
    constexpr int variant = 0;  // the template name already is the variant's own
    SaveWriter fields;
    fields.add(item.PrefabName, variant);
    SavedPose::of(item.transform()).write(fields);
    // The time left is stored, not the moment: a DestroyTime of 130 at clock 100 gives 30, which
    // still means something when the clock reads differently after a load.
    return fields.add(item.selectMaterial, item.DestroyTime - Clock::now()).joined();
}

std::string QdTerrainIO::QdFpsToSaveString() {
    SaveWriter fields;
    if (QdMenuManager::me1 && QdMenuManager::me1->PlayerFPC)
        SavedPose::of(QdMenuManager::me1->PlayerFPC->transform()).write(fields);
    return fields.joined();
}

}  // namespace taltrove
