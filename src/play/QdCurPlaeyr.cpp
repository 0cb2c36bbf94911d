/*
 * Keeps a character's team, health and score, and mirrors them in the bars above it. onWake
 * collects the components that other code reaches through this one, and onStart applies the team
 * and the current rule. Other code may simply write to health: each frame it is compared with
 * currentHealth, and the bar is repainted only on a difference.
 */
#include "play/QdCurPlaeyr.h"

#include "character/vok_zel_CharecterControllerAttribute.h"
#include "character/vok_zel_CharecterControllerMobile.h"
#include "character/vok_zel_CharecterDo.h"
#include "character/vok_zel_CharecterType.h"
#include "character/vok_zel_FirstPersonController.h"
#include "core/QdGlbOptions.h"
#include "core/SaveString.h"
#include "engine/host/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Clock.h"
#include "location/QdTerrainBehaviour.h"
#include "play/QdItemDevA.h"
#include "play/QdMenuManager.h"
#include "play/QdPCSlots.h"
#include "play/QdRule.h"

namespace taltrove {
namespace {

constexpr float skyHeight = 1200;
constexpr float dropHeight = 4;
constexpr float hurtBelow = 0.65f, badlyHurtBelow = 0.35f;  // shares of full health

void showBar(const Handle<MeshRenderer>& bar, bool isShown) {
    if (bar) bar->object().setActive(isShown);
}

}  // namespace

void QdCurPlaeyr::onWake() {
    gObl = object();
    ChDo = get<vok_zel_CharecterDo>();
    m_Slots = get<QdPCSlots>();
    ChAtr = get<vok_zel_CharecterControllerAttribute>();
    ChType = get<vok_zel_CharecterType>();
    ChMobile = get<vok_zel_CharecterControllerMobile>();
    ChFPC = get<vok::zel::vok_zel_FirstPersonController>();
    if (healthBar && healthBar->material()) {
        // The bar gets a material of its own, since painting changes texture and offset and would
        // otherwise show on every bar that shares it.
        healthMat = healthBar->material()->copy();
        healthBar->setMaterial(healthMat);
    }
}

void QdCurPlaeyr::onStart() {
    setTeam(teamNum);
    // The search begins at the parent, so that the character does not find itself. One held by
    // another is not dropped onto the terrain.
    const bool isInBuildersHand = object().parent() && object().parent()->getAbove<QdCurPlaeyr>();
    if (QdTerrainBehaviour::isGenTerrain && !isInBuildersHand) SetOnTerrain();
    if (const auto& rule = QdGlbOptions::CurRule) {
        showBar(healthBar, rule->isLimitHealthy);
        showBar(commandBar, rule->isCommand);
        showBar(meBar, rule->isCommand);
    }
}

void QdCurPlaeyr::onFrame() {
    // Under a rule without teams the marker stays as onStart left it, hidden.
    if (!QdGlbOptions::CurRule || QdGlbOptions::CurRule->isCommand) showBar(meBar, isBootMeOnPlay);
    if (healthBar) showHealth();
}

void QdCurPlaeyr::onGui() {
    if (!isBotMe()) return;
    if (QdItemDevA* device = isDeviseOnHand && m_Slots ? m_Slots->getSelectDevice() : nullptr)
        device->setAim();
    else if (QdMenuManager::me1)
        QdMenuManager::me1->setAim();
}

// Needs a health bar, which onFrame checks before the call.
void QdCurPlaeyr::showHealth() {
    if (maxHealth < health) {
        // currentHealth is set as well, so the comparison below finds nothing more to do.
        health = currentHealth = maxHealth;
        paintHealthBar(0, 1);
    }
    if (health == currentHealth) return;
    currentHealth = health;

    if (health <= 0) {
        // At zero health the character stops updating itself, and its collider and bar are
        // switched off with it.
        setEnabled(false);
        if (auto* collider = object().getBelow<Collider>()) collider->setEnabled(false);
        healthBar->setEnabled(false);
        return;
    }
    const float share = health / maxHealth;
    // Half health gives the middle image and an offset of 0.75; a share of 0.3 gives the last
    // image and 0.65. The offset thus runs from 1 at full health towards 0.5.
    paintHealthBar(share < badlyHurtBelow ? 2 : share < hurtBelow ? 1 : 0, 1 - (1 - share) / 2);
}

void QdCurPlaeyr::paintHealthBar(int image, float offset) {
    if (!healthMat) return;
    healthMat->texture = healthTextures[image];
    healthMat->offset = {offset, 0};
}

void QdCurPlaeyr::setTeam(int n) {
    const QdTeam* team = QdGlbOptions::curTeams.getTeam(n);
    // Leaving here keeps both the number and the colours as they were.
    if (!team) return;
    teamNum = n;
    const MaterialPtr colour = team->getAvatarMaterial();
    for (const Handle<MeshRenderer>& bar : {commandBar, meBar})
        if (bar && colour) bar->setMaterial(colour);
}

void QdCurPlaeyr::setTeamNext() {
    setTeam(teamNum = QdGlbOptions::curTeams.getNextTeamNum(teamNum));
}

void QdCurPlaeyr::setTeamPrev() {
    setTeam(teamNum = QdGlbOptions::curTeams.getPrevTeamNum(teamNum));
}

std::string QdCurPlaeyr::getCurTeamTitle() const {
    return QdGlbOptions::curTeams.getTeamTitle(teamNum);
}

void QdCurPlaeyr::addScope(int points) {
    // The sum is formed as a double, where two ints cannot overflow.
    curScope = truncateToInt(double(curScope) + points);
    lastAddScope = points;
    // Zero points are recorded as the last addition, but do not renew its time.
    if (points != 0) lastTimeAddScope = Clock::now();
}

bool QdCurPlaeyr::isBotMe() const {
    return QdGlbOptions::CurPlayer.get() == this;
}

void QdCurPlaeyr::resetHealth() {
    // currentHealth is left alone, so that showHealth notices the change and repaints.
    maxHealth = health = baseHealth;
}

void QdCurPlaeyr::SetOnTerrain() {
    Log::info("SetOnTerrain");
    const Vec3 position = transform().position();
    const Ray down{{position.x, skyHeight, position.z}, axis::down};
    // The ray ignores the character, which would otherwise be hit from above itself. Ground at
    // height 20 puts it at 24; with no hit it stays where it is.
    if (const auto ground = Physics::castRay(down, Physics::unlimited, {.ignoring = &object()}))
        transform().setPosition(ground->point + axis::up * dropHeight);
}

std::string QdCurPlaeyr::ToSaveString() const {
    return SaveWriter().add(teamNum).closed();
}

void QdCurPlaeyr::SetFromSaveString(const std::string& saveStr) {
    // Going through setTeam brings the bars into line with the number read.
    if (SaveReader(saveStr).read(teamNum)) setTeam(teamNum);
}

}  // namespace taltrove
