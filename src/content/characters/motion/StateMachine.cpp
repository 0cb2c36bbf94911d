/*
 * Builds the animator graph for humanoids from five layers: body, stance, gesture, aim and pain.
 * Each layer is a priority list in which tests of the animator's parameters choose the state, so
 * where several tests hold, the order of the calls decides. Small tests are joined into larger
 * ones, Priorities turns them into transitions, and layers() sets how the layers differ in speed
 * and blending. The graph is built at the first request and then shared.
 */
#include "content/characters/motion/StateMachine.h"

#include "character/CharacterKinds.h"
#include "character/CharacterParameters.h"
#include "character/ClimbProbes.h"
#include "character/StateHooks.h"
#include "content/characters/motion/ArmClips.h"
#include "content/characters/motion/BodyClips.h"
#include "content/characters/motion/Gaits.h"
#include "engine/animation/AnimatorGraph.h"

namespace taltrove::content::humanoid {
namespace {

using namespace parameter;
using Stance = vok_zel_WeaponsType;

/// A test of the parameters that can be joined with `&&`, `||` and `!`.
struct When {
    AnimatorTransition::Condition holds;

    // The lambda copies both operands, because they are mostly temporaries that are gone long
    // before the animator asks. The right side is still skipped at run time when the left one
    // already decides.
    When operator&&(When other) const {
        return {[*this, other](const AnimatorParameters& now) { return holds(now) && other.holds(now); }};
    }
    When operator||(When other) const {
        return {[*this, other](const AnimatorParameters& now) { return holds(now) || other.holds(now); }};
    }
    When operator!() const {
        return {[*this](const AnimatorParameters& now) { return !holds(now); }};
    }
};

// Only the view is captured, not the characters, so the name must outlive the graph, as a constant
// does.
When is(std::string_view name) {
    return {[name](const AnimatorParameters& now) { return now.getBool(name); }};
}

// The same parameter may be asked as a number and as a flag: is(death, 1) picks one way of dying,
// is(death) catches the ones that are left.
When is(std::string_view name, int value) {
    return {[name, value](const AnimatorParameters& now) { return now.getInt(name) == value; }};
}

When is(Stance stance) {
    return is(weaponState, static_cast<int>(stance));
}

When isPositive(std::string_view name) {
    return {[name](const AnimatorParameters& now) { return now.getFloat(name) > 0; }};
}

// The kind also settles which layer answers: 0 goes to the stance layer, 2 to the gestures, 4 and
// 6 to the body.
When attacks(int kind) {
    return is(attackTrigger) && is(attackKind, kind);
}

const When always{[](const AnimatorParameters&) { return true; }};

/// Nobody but the player holds up empty fists.
When isAtEase() {
    // A weapon in hand is at ease only under nonCombat, while empty fists are so for any character
    // that is not controlled. The stance and aim layers share this test, so that raised fists and
    // the aiming clip come and go together.
    return is(nonCombat) || (is(Stance::Unarmed) && !is(controlled));
}

/// Builds a layer as a list of priorities: the first state whose condition holds is the one that is shown.
class Priorities {
public:
    /// Shown for as long as the condition holds.
    Priorities& during(const When& when, AnimatorState state) {
        // The name has to be read before the next line moves the state away. The empty list sets
        // no condition on the state that comes before.
        layer.transitions.push_back({{}, state.name, when.holds});
        layer.states.push_back(std::move(state));
        return *this;
    }

    /// Begins when the condition holds, and then plays to its end unless something above it cuts in.
    Priorities& once(const When& when, AnimatorState state, const When& mayGoOn = always,
                     std::vector<std::string> onlyAfter = {}) {
        // Copied, since two transitions need the name and the state itself is moved away at the
        // end.
        const std::string name = state.name;
        layer.transitions.push_back({std::move(onlyAfter), name, when.holds});
        // Leads from the state to itself, so the state keeps its place in the list after its
        // trigger has gone out. Entries above are still asked first, and those below wait until
        // the clip nears its end or mayGoOn fails. A rifle reload, for example, stops when the
        // rifle is no longer the stance.
        layer.transitions.push_back({{name}, name, mayGoOn.holds, AnimatorTransition::BeforeEnd});
        layer.states.push_back(std::move(state));
        return *this;
    }

    /// Ends the list with the state in which the layer also starts.
    AnimatorLayer otherwise(AnimatorState state) {
        layer.transitions.push_back({{}, state.name});
        // The layer starts in its first state, while the fallback transition has to stay last.
        // Transitions refer to states by name, so shifting the others back by one does not disturb
        // them.
        layer.states.insert(layer.states.begin(), std::move(state));
        // Empties the builder, so this has to be the last call in the chain.
        return std::move(layer);
    }

private:
    AnimatorLayer layer;
};

AnimatorState state(std::string name, AnimationClip clip, float fadeIn = 0.15f) {
    return {std::move(name), Motion::of(std::move(clip)), fadeIn};
}

// The same 0.12 s serves as the response time within the gait and as the fade into it.
AnimatorState state(std::string name, const Gait& gait) {
    constexpr float quarterTurns = 4, responseTime = 0.12f;
    return {std::move(name), Motion::around(std::string(moveType), quarterTurns, stridesOf(gait), responseTime),
            responseTime};
}

AnimatorState nothing(float fadeIn = 0.15f) {
    return {"None", {}, fadeIn};
}

// Special cases stand above the general ones that would swallow them: deaths 1 and 2 before any
// death, the climb over the top before up, and up before whatever else counts as climbing.
// Likewise Crouch comes before CrouchWalk and Walk before Run, so the later entry needs only the
// looser test.
AnimatorLayer bodyStates() {
    // Land uses this both to begin and to go on, so a step or a crouch cuts the landing short. It
    // may also begin only after Jump or Fall, or else standing still would start it.
    const When isStanding = is(idling) && !is(crouch);
    return Priorities()
        .during(is(death, 1), state("FallBackDead", fallBackDeadClip()))
        .during(is(death, 2), state("FallForwardDead", fallForwardDeadClip()))
        .during(is(death), state("FallAsideDead", fallAsideDeadClip()))
        .once(is(climb, climbType::overTheTop), state("ClimbOver", climbOverClip()).with<vok_zel_ClimbChek>())
        .during(isPositive(climb), state("ClimbUp", climbClip(1)))
        .during(is(climb), state("ClimbDown", climbClip(-1)))
        .during(is(falling), state("Fall", fallClip(), 0.3f))
        .during(is(jumping), state("Jump", jumpClip(), 0.12f))
        .once(attacks(4), state("FrontKick", frontKickClip(), 0.1f).with<vok_zel_AttackChek>())
        .once(attacks(6), state("LeapingKick", leapingKickClip(), 0.1f).with<vok_zel_AttackChek>())
        .once(isStanding, state("Land", landClip(), 0.1f), isStanding, {"Jump", "Fall"})
        .during(is(crouch) && is(idling), state("Crouch", crouchClip(), 0.18f))
        .during(is(crouch), state("CrouchWalk", crouching))
        .during(!is(idling) && is(nonCombat), state("Walk", walking))
        .during(!is(idling), state("Run", running))
        .during(is(rotateLeft), state("TurnLeft", turnClip(1)))
        .during(is(rotateRight), state("TurnRight", turnClip(-1)))
        .otherwise(state("Idle", idleClip(), 0.14f));
}

AnimatorLayer stanceStates() {
    // Only the rifle and the pistol answer to attackOnRun; sword, bow and fists need an attack of
    // kind 0.
    const When fires = attacks(0) || is(attackOnRun);
    const auto attack = [](std::string name, AnimationClip clip) {
        return state(std::move(name), std::move(clip), 0.06f).with<vok_zel_AttackChek>();
    };
    const auto hold = [](std::string name, const ArmsPose& pose) { return state(std::move(name), still(pose), 0.18f); };
    // Attacks stand above the holds, so the held pose returns by itself once the clip is over.
    // Punch names no stance, because the four armed ones have been dealt with above it.
    return Priorities()
        .during(is(death), nothing())
        .once(fires && is(Stance::Rifle), attack("RifleShot", recoilClip(rifleHold())).with<vok_zel_RifleChek>())
        .once(fires && is(Stance::Pistol), attack("PistolShot", recoilClip(pistolHold())))
        .once(attacks(0) && is(Stance::H1Sword), attack("Slash", slashClip()))
        .once(attacks(0) && is(Stance::Bow), attack("BowShot", bowShotClip()))
        .once(attacks(0), attack("Punch", punchClip()))
        .during(is(Stance::Rifle), hold("Rifle", rifleHold()).with<vok_zel_RifleChek>())
        .during(is(Stance::Pistol), hold("Pistol", pistolHold()))
        .during(is(Stance::H1Sword), hold("Sword", swordHold()))
        .during(is(Stance::Bow), hold("Bow", bowHold()))
        .during(!isAtEase(), hold("Unarmed", unarmedHold()))
        .otherwise(nothing());
}

AnimatorLayer gestureStates() {
    const When reloads = is(reloadType);
    return Priorities()
        .once(reloads && is(Stance::Rifle), state("RifleReload", rifleReloadClip(), 0.05f).with<vok_zel_ReloadChek>(),
              is(Stance::Rifle))
        .once(reloads && is(Stance::Pistol),
              state("PistolReload", pistolReloadClip(), 0.05f).with<vok_zel_ReloadChek>(), is(Stance::Pistol))
        .once(attacks(2), state("Jab", jabClip(), 0.08f).with<vok_zel_AttackChek>())
        .once(is(useType, 2), state("PickUp", pickUpClip(), 0.12f).with<vok_zel_UseChek>())
        .once(is(useType), state("Push", pushClip(), 0.12f).with<vok_zel_UseChek>())
        .otherwise(nothing(0.2f));
}

AnimatorLayer aimStates() {
    // Turns aimY into a place in the clip. It scales a slope, not an angle: aimY 0 gives pitch 0,
    // the middle of the range, and aimY 1 gives atan(2.327), about 66.7 degrees, with the sign
    // turned.
    const auto shareOfClip = [](const AnimatorParameters& now) {
        const float pitch = -degrees(std::atan(steepestLookSlope * now.getFloat(aimY)));
        return progress(-aimClipPitch, aimClipPitch, pitch);
    };
    return Priorities()
        .during(is(death), nothing())
        .during(isAtEase(), {"Look", Motion::scrubbed(aimClip(false), shareOfClip)})
        .otherwise({"Aim", Motion::scrubbed(aimClip(true), shareOfClip)});
}

AnimatorLayer painStates() {
    return Priorities()
        .once(is(painType), state("Flinch", flinchClip(), 0.03f).with<vok_zel_PainChek>())
        .otherwise(nothing());
}

std::vector<AnimatorLayer> layers() {
    // The order must match StateLayer, because the loops below use its values as indices.
    std::vector<AnimatorLayer> all{bodyStates(), stanceStates(), gestureStates(), aimStates(), painStates()};
    for (const StateLayer layer : {stanceLayer, gestureLayer, painLayer}) all[layer].followsSpeed = false;
    // Additive layers add their motion to the pose beneath instead of replacing it, so a flinch
    // leaves the weapon hold in place.
    for (const StateLayer layer : {aimLayer, painLayer}) all[layer].isAdditive = true;
    return all;
}

}  // namespace

std::shared_ptr<const AnimatorGraph> stateMachine() {
    // A local static is built once, even if several threads ask first at the same time. The graph
    // is const because its users share it.
    static const auto graph = std::make_shared<const AnimatorGraph>(layers());
    return graph;
}

}  // namespace taltrove::content::humanoid
