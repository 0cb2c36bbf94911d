#include "content/objects/Behaviours.h"

#include "content/objects/Effects.h"
#include "content/objects/Usable.h"
#include "content/sounds/PlaySounds.h"
#include "play/QdItemBullet.h"
#include "play/QdItemDisruption.h"
#include "play/QdiDoUsageLamp01.h"
#include "play/QdiDoUsageTarget01.h"

namespace taltrove::content {

namespace {

/// Below 0, so that a hit counts as no target, and with no whole part, so that it costs nothing.
constexpr float worthless = -0.5f;

QdItemDisruption& makeHittable(SceneObject& root, Substance substance, QdItemDisruptionType type, bool isCounted) {
    makeSolid(root, substance);
    QdItemDisruption& effect = root.add<QdItemDisruption>();
    effect.DisruptionType = type;
    effect.isInfoRefere = effect.isInfoRefereOnDelete = isCounted;
    return effect;
}

QdItemDisruption& makeBursting(SceneObject& root, Substance substance, bool isCounted) {
    QdItemDisruption& effect = makeHittable(root, substance, QdItemDisruptionType::ExplodeObject, isCounted);
    effect.breakingSound = burstSound(substance);
    return effect;
}

}  // namespace

void makeSolid(SceneObject& root, Substance substance) {
    root.getOrAdd<HitFlash>().flash = impactTemplate(substance);
}

void makeBreakable(SceneObject& root, Substance substance) {
    makeBursting(root, substance, false).ScopeMult = worthless;
}

void makeBurstingTarget(SceneObject& root, Substance substance) {
    makeBursting(root, substance, true);
}

void makePenaltyTarget(SceneObject& root, Substance substance, int points) {
    QdItemDisruption& effect = makeBursting(root, substance, false);
    effect.ScopeMult = -static_cast<float>(std::abs(points));
    effect.breakingSound = penaltySound(substance);
}

void makePaperTarget(SceneObject& root) {
    // It can be neither destroyed nor counted as hit, so it must not keep a game with a target limit waiting.
    makeHittable(root, Substance::Cardboard, QdItemDisruptionType::SetHold, false).Holes = {holeTemplate()};
    makeUsable<QdiDoUsageTarget01>(root, Gesture::Push, freshSheetSound());
}

void makeSwitchableLamp(SceneObject& root, SceneObject& light) {
    constexpr float reachToCeiling = 4;
    makeUsable<QdiDoUsageLamp01>(root, Gesture::Push, switchSound()).LighObj = light;
    root.get<QdItemUse>()->UseDistans = reachToCeiling;
}

}  // namespace taltrove::content
