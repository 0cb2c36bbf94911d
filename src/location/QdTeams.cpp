/*
 * Keeps the table of teams and searches it as a ring for the next or previous team that plays.
 * Team numbers start at 1 and array positions at 0, so each lookup shifts by one.
 */
#include "location/QdTeams.h"

#include "core/QdLocale.h"
#include "core/SaveString.h"
#include "engine/scene/Resources.h"

namespace taltrove {
namespace {

/// The first playing team met in a round of all six, which starts at team `first`; 0 when none plays.
int firstPlaying(const QdTeams& teams, int first, int step) {
    for (int i = 0; i < QdTeams::count; ++i) {
        // Adding the count keeps the left side of % from going negative. From team 1 with step -1,
        // the second try is (0 - 1 + 6) % 6 = 5, which is team 6.
        const int index = (first - 1 + step * i + QdTeams::count) % QdTeams::count;
        if (teams.TeamList[index].isPlaying()) return index + 1;
    }
    return 0;
}

}  // namespace

std::shared_ptr<Material> QdTeam::getAvatarMaterial() const {
    return Resources::load<Material>("QdiPeopls/StatusBars/ComandMat" + std::to_string(AvatarMatNum));
}

std::string QdTeam::ToSaveString() const {
    return SaveWriter().add(num, Aianse, AvatarMatNum, experieance, numBots).closed();
}

void QdTeam::SetFromSaveString(std::string_view text) {
    // The fields must be read in the order in which ToSaveString adds them.
    SaveReader::ofClosedFields(text).read(num, Aianse, AvatarMatNum, experieance, numBots);
}

void QdTeams::setDefault() {
    constexpr int playingTeams = 2;
    // Teams 1 and 2 play, each in an alliance of its own; the others get -1.
    for (int n = 1; n <= count; ++n)
        TeamList[n - 1] = {.num = n, .Aianse = n <= playingTeams ? n : -1, .numBots = 5, .AvatarMatNum = n};
}

QdTeam* QdTeams::getTeam(int n) {
    return n >= 1 && n <= count ? &TeamList[n - 1] : nullptr;
}

const QdTeam* QdTeams::getTeam(int n) const {
    return n >= 1 && n <= count ? &TeamList[n - 1] : nullptr;
}

int QdTeams::getNextTeamNum(int n) const {
    // The search ends at team `n` itself, so a sole playing team is its own successor. Any `n`
    // outside 1 to 5 starts at team 1.
    return firstPlaying(*this, n >= 1 && n < count ? n + 1 : 1, +1);
}

int QdTeams::getPrevTeamNum(int n) const {
    return firstPlaying(*this, n > 1 && n <= count ? n - 1 : count, -1);
}

std::string QdTeams::getTeamTitle(int n) const {
    const QdTeam* team = getTeam(n);
    return team ? QdLocale::format(IDsInfo::INF_EDIT_TEAM, team->num, team->Aianse) : "#";
}

}  // namespace taltrove
