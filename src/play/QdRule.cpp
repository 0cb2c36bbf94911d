/*
 * Copies a rule to and from two stores, the settings and the location data, and formats its limits
 * as text. forEachStoredField is the single list of the fields both stores share, so loading and
 * saving can't drift apart. startID goes only into the location data.
 */
#include "play/QdRule.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <ctime>

#include "core/QdGlbOptions.h"
#include "core/StoredSetting.h"
#include "location/QdTerrainIO.h"

namespace taltrove {
namespace {

constexpr const char* noLimit = "_";

/// The fields that both stores keep, in the order of a location file.
template <class Rule, class Visit>
void forEachStoredField(Rule& rule, Visit visit) {
    // These names form part of the stored keys: a renamed one no longer finds the value saved
    // under the old name. costScope and TargetSizeDevider aren't visited, so loading leaves them
    // alone.
    visit("LimitScope", rule.LimitScope);
    visit("isLimitScope", rule.isLimitScope);
    visit("isLimitShot", rule.isLimitShot);
    visit("isLimitTime", rule.isLimitTime);
    visit("isLimitWeaponsSelect", rule.isLimitWeaponsSelect);
    visit("LimitShot", rule.LimitShot);
    visit("LimitTime", rule.LimitTime);
    visit("isEntranceTicket", rule.isEntranceTicket);
    visit("EntranceTicket", rule.EntranceTicket);
    visit("isLimitHealthy", rule.isLimitHealthy);
    visit("isCommand", rule.isCommand);
    visit("LimitTargets", rule.LimitTargets);
    visit("isLimitTargets", rule.isLimitTargets);
}

std::string locationKey(const char* field) {
    return QdTerrainIO::savePrefix + "Rule_" + field;
}

std::string countText(bool isLimited, int limit) {
    return isLimited ? std::to_string(limit) : noLimit;
}

}  // namespace

void QdRule::loadCurParam() {
    forEachStoredField(*this, [this](const char* name, auto& field) { loadSetting(LoadPrefix + name, field); });
    isNotChange = false;
    // The settings hold no identifier, so one left from an earlier location must not stay with
    // this rule.
    startID.clear();
}

void QdRule::SaveCurParam() const {
    forEachStoredField(*this, [this](const char* name, auto field) { storeSetting(LoadPrefix + name, field); });
    Settings::save();
}

void QdRule::loadFromTerrain() {
    forEachStoredField(*this, [](const char* name, auto& field) { QdTerrainIO::read(locationKey(name), field); });
    startID = QdTerrainIO::GetString(locationKey("startID"));
}

void QdRule::SaveToTerrain() const {
    forEachStoredField(*this, [](const char* name, auto field) { QdTerrainIO::write(locationKey(name), field); });
    QdTerrainIO::SetString(locationKey("startID"), startID);
}

std::string QdRule::getLimitTimeStr() const {
    if (!isLimitTime) return noLimit;
    // Whole seconds, cut before the split: 125.9 becomes 125 and then "2:05". Minutes run on past
    // an hour, so 3600 gives "60:00".
    const int seconds = truncateToInt(LimitTime);
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

std::string QdRule::getEntranceTicketStr() const {
    return isEntranceTicket ? std::to_string(EntranceTicket) + QdGlbOptions::currencyChar : noLimit;
}

std::string QdRule::ToString() const {
    // A rule with only a score limit of 250 and a time limit of 125 seconds gives
    // "/250/2:05/_/_/_/".
    return fmt::format("/{}/{}/{}/{}/{}/", countText(isLimitScope, LimitScope), getLimitTimeStr(),
                       countText(isLimitShot, LimitShot), getEntranceTicketStr(),
                       countText(isLimitTargets, LimitTargets));
}

std::string QdRule::genStartID() {
    return fmt::format("ID_{:%Y%m%d%H%M%S}", fmt::localtime(std::time(nullptr)));
}

}  // namespace taltrove
