/*
 * Carries team values between the current teams and the dialog's dropdowns, using one shared walk
 * in both directions so that the offsets agree. Edits stay in the lists until OK writes them back;
 * Cancel closes without writing, and the next enabling fills the lists afresh from the teams.
 */
#include "location/QdTeamsUI.h"

#include "core/QdGlbOptions.h"
#include "core/QdLocale.h"
#include "editor/QdEditorGUI.h"
#include "engine/ui/Widgets.h"
#include "play/QdMenuManager.h"

namespace taltrove {
namespace {

/// Calls `visit(list, value, lowest)` for every list of the dialog, with the team's value that it edits and the value
/// of its first choice.
template <class Rows, class Visit>
void forEachList(Rows& rows, Visit visit) {
    for (int i = 0; i < QdTeams::count; ++i) {
        QdTeam& team = QdGlbOptions::curTeams.TeamList[i];
        const auto visitPresent = [&](const Handle<Dropdown>& list, int& value, int lowest) {
            // A list that is not set is skipped, so its team value stays untouched.
            if (list) visit(*list, value, lowest);
        };
        // A list's index is the value minus the lowest: alliance -1 is choice 0 and alliance 2 is
        // choice 3, while 5 bots are choice 4.
        visitPresent(rows[i].Alianc, team.Aianse, -1);
        visitPresent(rows[i].avt, team.AvatarMatNum, 1);
        visitPresent(rows[i].exp, team.experieance, 1);
        visitPresent(rows[i].Bots, team.numBots, 1);
    }
}

}  // namespace

void QdTeamsUI::onStart() {
    for (const QdTeamUI& row : TeamList) {
        // The choices go in before setTeams selects among them.
        if (row.exp) row.exp->setOptions(QdLocale::getTeamExpList());
        if (row.Alianc) row.Alianc->setOptions(QdLocale::getTeamAlianceList());
    }
    setTeams();
}

void QdTeamsUI::onEnable() {
    setTeams();
}

void QdTeamsUI::setTeams() {
    // Subtracted in double, since the largest int minus -1 would overflow.
    forEachList(TeamList,
                [](Dropdown& list, int value, int lowest) { list.setIndex(truncateToInt(double(value) - lowest)); });
    // Reads the alliance lists, so it must follow their filling.
    setActive();
}

void QdTeamsUI::getTeams() const {
    forEachList(TeamList, [](const Dropdown& list, int& value, int lowest) { value = lowest + list.index(); });
}

void QdTeamsUI::setActive() {
    // A row without an alliance list has its details hidden too.
    for (const QdTeamUI& row : TeamList)
        for (const Handle<Dropdown>& detail : {row.avt, row.exp, row.Bots})
            if (detail) detail->show(row.Alianc && row.Alianc->index() != 0);
}

void QdTeamsUI::onBtnOk() {
    getTeams();
    onBtnCancel();
}

void QdTeamsUI::onBtnCancel() {
    QdEditorGUI::isTeamDlgShow = false;
    if (TeamCanvas) TeamCanvas->show(false);
    if (QdMenuManager::me1) QdMenuManager::me1->setActiveControl(true);
}

}  // namespace taltrove
