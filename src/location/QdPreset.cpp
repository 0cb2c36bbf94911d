/*
 * Steps through a list of preset numbers and applies a preset by giving each line of its file to
 * the component named on that line. Stepping only moves the position and returns a number; the
 * object changes when that number is passed to usePreset. The annotation is built from the
 * components' live values, not from the file. Only the position in the list is saved, not the list
 * itself.
 */
#include "location/QdPreset.h"

#include <fmt/format.h>

#include "core/QdLocale.h"
#include "core/SaveString.h"
#include "engine/host/Host.h"
#include "engine/host/Text.h"
#include "location/QdFile.h"
#include "location/QdItem.h"
#include "play/QdPopUpTargetController.h"
#include "play/QdiCaruselBehaviour.h"
#include "play/TowerController.h"

namespace taltrove {

namespace {

template <Savable Part>
void restore(const SceneObject& object, std::string_view record) {
    // A record for a component that the object lacks is skipped.
    if (Part* part = object.get<Part>()) part->SetFromSaveString(std::string{record});
}

void applyLine(const SceneObject& object, std::string_view line) {
    // Only the first equals sign separates, so the record may hold more of them:
    // "TowerController=a=b" gives the record "a=b". A line without one, such as an empty last
    // line, is ignored.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return;
    const std::string_view component = line.substr(0, equals);
    const std::string_view record = line.substr(equals + 1);
    if (component == "TowerController") restore<TowerController>(object, record);
    if (component == "QdPopUpTargetController") restore<QdPopUpTargetController>(object, record);
    if (component == "QdiCaruselBehaviour") restore<QdiCaruselBehaviour>(object, record);
}

std::string describe(const TowerController* turret) {
    if (!turret) return {};
    return QdLocale::format(IDsInfo::Preset_TowerController, turret->StartTimeOut, turret->rotationSpeed,
                            turret->fireRate, turret->TbulletSpeed, turret->TbulletSpeedMax, turret->CurNumBullets);
}

std::string describe(const QdPopUpTargetController* target) {
    if (!target) return {};
    return QdLocale::format(IDsInfo::Preset_QdPopUpTargetController, target->StartTimeOut, target->rotationSpeed,
                            target->showTime, target->sleepTime);
}

std::string describe(const QdiCaruselBehaviour* carousel) {
    if (!carousel) return {};
    const float speed = carousel->rotationSpeed;
    // The sign picks the text and the number is shown without it: -30 gives the second text with
    // 30. A speed of 0 also takes the second text.
    return QdLocale::format(speed > 0 ? IDsInfo::Preset_QdiCaruselLeft : IDsInfo::Preset_QdiCaruselRight,
                            std::abs(speed));
}

}  // namespace

int QdPreset::getNextPresetNum() {
    return stepBy(1);
}

int QdPreset::getPrevPresetNum() {
    return stepBy(-1);
}

int QdPreset::getCurPresetNum() {
    return stepBy(0);
}

int QdPreset::stepBy(int steps) {
    if (presetsList.empty()) return -1;
    // Added in double, because a position restored from a save may lie at the limit of int, where
    // adding 1 would overflow.
    curPresetNumInList = truncateToInt(static_cast<double>(curPresetNumInList) + steps);
    // Must come before the indexing below, since the step may have left the list at either end.
    ValidataPresetNum();
    return presetsList[curPresetNumInList];
}

// Jumps to the opposite end rather than taking a remainder: with 4 presets, 4 becomes 0 and -1
// becomes 3, but 9 becomes 0 as well.
void QdPreset::ValidataPresetNum() {
    const auto count = static_cast<int>(presetsList.size());
    if (curPresetNumInList >= count) curPresetNumInList = 0;
    if (curPresetNumInList < 0) curPresetNumInList = count - 1;
}

void QdPreset::usePreset(int number) {
    const std::string text = LoadFile(number);
    // The lines are views into `text`, which must therefore outlive the loop.
    for (const std::string_view line : text::split(text, '\n')) applyLine(object(), line);
}

std::string QdPreset::getPresetAnnotation() const {
    const QdItem* item = get<QdItem>();
    const std::string kind = item ? item->getPrefabName() : "";
    if (kind == "QdTargetTurret_1" || kind == "QdTargetTurret_2") return describe(get<TowerController>());
    if (kind == "QdiPopUpTarget01") return describe(get<QdPopUpTargetController>());
    if (kind == "QdiCaruselCub") return describe(get<QdiCaruselBehaviour>());
    return {};
}

std::string QdPreset::LoadFile(const SceneObject& gObj, int number) {
    const std::string file = getFileName(gObj, number);
    // An empty name gives empty text, with which usePreset changes nothing.
    return file.empty() ? file : QdFile::Load(file);
}

std::string QdPreset::getFileName(const SceneObject& gObj, int number) {
    const QdItem* item = gObj.get<QdItem>();
    if (!item || item->PrefabName.empty()) return {};
    // For the template "QdiCaruselCub" and number 2 the file is "QdiCaruselCub_2.conf" in the
    // presets folder.
    return (Host::packagedFolder() / "presets" / fmt::format("{}_{}.conf", item->PrefabName, number)).string();
}

std::string QdPreset::ToSaveString() const {
    return SaveWriter().add(curPresetNumInList).closed();
}

void QdPreset::SetFromSaveString(const std::string& saveStr) {
    // The position is not checked against the list here; stepBy wraps it before it is used.
    SaveReader(saveStr).read(curPresetNumInList);
}

}  // namespace taltrove
