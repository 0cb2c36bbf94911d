/*
 * Ties a spawn point to one of the current teams and paints its bar with that team's material.
 * Start, stepping and loading all end in setTeam, which does the painting. The spawn radius moves
 * in steps within limits held by the terrain's behaviour.
 */
#include "location/QdTeamLocation.h"

#include <algorithm>

#include "core/QdGlbOptions.h"
#include "core/SaveString.h"
#include "engine/render/Renderer.h"
#include "location/QdTerrainBehaviour.h"

namespace taltrove {

void QdTeamLocation::onStart() {
    if (teamNum != 0)
        setTeam(teamNum);
    else
        setTeamNext();
}

void QdTeamLocation::setTeam(int n) {
    const QdTeam* team = QdGlbOptions::curTeams.getTeam(n);
    // An unknown number leaves both team and colour as they were.
    if (!team) return;
    teamNum = n;
    Renderer* bar = commandBar ? commandBar->get<Renderer>() : nullptr;
    if (MaterialPtr colour = team->getAvatarMaterial(); bar && colour) bar->setMaterial(std::move(colour));
}

void QdTeamLocation::setTeamNext() {
    // When no team plays this stores 0, and setTeam then leaves the old colour on the bar.
    teamNum = QdGlbOptions::curTeams.getNextTeamNum(teamNum);
    setTeam(teamNum);
}

void QdTeamLocation::setTeamPrev() {
    teamNum = QdGlbOptions::curTeams.getPrevTeamNum(teamNum);
    setTeam(teamNum);
}

std::string QdTeamLocation::getCurTeamTitle() const {
    return QdGlbOptions::curTeams.getTeamTitle(teamNum);
}

void QdTeamLocation::NextSpavnRadius() {
    // Without a terrain behaviour the radius stays put. With a step of 0.5 and a maximum of 10,
    // 9.8 becomes 10.
    if (const QdTerrainBehaviour* limits = QdTerrainBehaviour::me1.get())
        SpavnRadius = std::min(SpavnRadius + limits->teamSpavnStepRadius, limits->teamSpavnMaxRadius);
}

void QdTeamLocation::PrevSpavnRadius() {
    if (const QdTerrainBehaviour* limits = QdTerrainBehaviour::me1.get())
        SpavnRadius = std::max(SpavnRadius - limits->teamSpavnStepRadius, limits->teamSpavnMinRadius);
}

std::string QdTeamLocation::ToSaveString() const {
    return SaveWriter().add(teamNum, SpavnRadius).closed();
}

void QdTeamLocation::SetFromSaveString(std::string_view text) {
    SaveReader(text).read(teamNum, SpavnRadius);
    // The number is already read; this call brings the bar's colour in line with it.
    setTeam(teamNum);
}

}  // namespace taltrove
