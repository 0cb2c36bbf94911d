/*
 * Checks clip playback, a layered state machine with root motion, and a limb that bends towards a
 * target. The driver advances the time, and the resulting positions are compared with values
 * worked out by hand. Clips come from slide, which moves a child named "Part", so the objects
 * animated by clips need such a child below them.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/LimbReach.h"
#include "support/EngineTest.h"

namespace taltrove {
namespace {

using Animation = EngineTest;

// The two keys lie one second apart, so a quarter of a second into a slide from 0 to up the part
// is at 0.25. Equal ends hold it in one place for that second.
AnimationClip slide(Vec3 from, Vec3 to) {
    AnimationClip clip{"Slide"};
    clip.track("Part").position.add(0, from).add(1, to);
    return clip;
}

TEST_F(Animation, AClipPlaysForwardAndBackwardOnEachCopyAlone) {
    SceneObject& door = SceneObject::create("Door");
    const Transform& part = door.addChild("Frame").addChild("Part").transform();
    ClipPlayer& player = door.add<ClipPlayer>();
    player.add(std::make_shared<AnimationClip>(slide(Vec3{0}, axis::up)));
    // The copy is made before anything plays and has a part of its own, which must stay at 0.
    const Transform& copiedPart = *door.copy().transform().findBelow("Part");
    EXPECT_FALSE(player.play("Unknown"));

    player.play("Slide");
    driver.wait(1.1f);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_TRUE(isNear(part.localPosition(), axis::up));
    EXPECT_TRUE(isNear(copiedPart.localPosition(), Vec3{0}));

    *player.find("Slide") = {player.find("Slide")->clip, 1, -1};
    // The clip now stands at second 1 with speed -1, and play must not rewind it. After 0.75 s it
    // is at 0.25; after 1.05 s it has passed its start and stopped at 0.
    player.play("Slide");
    driver.wait(0.75f);
    EXPECT_TRUE(isNear(part.localPosition(), axis::up * 0.25f, 0.02f));
    driver.wait(0.3f);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_TRUE(isNear(part.localPosition(), Vec3{0}));
}

// States are given this hook as a type, so the test has no instance to ask. The counts therefore
// live in the animator's own parameters.
struct CountingHook : StateHook {
    void onEnter(Animator& animator) override { animator.setInt("Entered", animator.getInt("Entered") + 1); }
    void onExit(Animator& animator) override { animator.setInt("Left", animator.getInt("Left") + 1); }
};

TEST_F(Animation, ATriggerFadesIntoAStateThatCarriesTheObjectAndEnds) {
    AnimationClip dash = slide(axis::right, axis::right);
    dash.rootVelocity = axis::forward * 2.f;
    const AnimatorLayer base{{{"Rest", {}, 0.2f}, AnimatorState{"Dash", Motion::of(dash), 0.2f}.with<CountingHook>()},
                             {{{"Rest"}, "Dash", [](const AnimatorParameters& now) { return now.getBool("Go"); }},
                              {{"Dash"}, "Rest", {}, AnimatorTransition::AfterEnd}}};
    const AnimatorLayer lift{{{"Lift", Motion::of(slide(axis::up, axis::up))}}, {}, true};

    SceneObject& runner = SceneObject::create("Runner", Vec3{0}, {0, 90, 0});
    const Transform& part = runner.addChild("Part").transform();
    Animator& animator = runner.add<Animator>();
    animator.graph = std::make_shared<AnimatorGraph>(std::vector{base, lift});
    animator.hasRootMotion = true;

    // The transition must use the trigger up. Were it still set on the return to Rest, the dash
    // would start again and Entered would pass 1.
    animator.setTrigger("Go");
    driver.wait(0.1f);
    // Half of the 0.2 s fade is over, so x is half of the dash's 1, while the lift layer adds its
    // full 1 in y.
    EXPECT_TRUE(isNear(part.localPosition(), {0.5f, 1, 0}, 0.09f));
    driver.wait(2);
    EXPECT_EQ(animator.stateName(), "Rest");
    EXPECT_EQ(animator.getInt("Entered"), 1);
    EXPECT_EQ(animator.getInt("Left"), 1);
    EXPECT_TRUE(isNear(part.localPosition(), axis::up));
    // One second at 2 units per second along its own forward, which the 90 degree turn makes the
    // world's right.
    EXPECT_TRUE(isNear(runner.transform().position(), axis::right * 2.f, 0.05f));
}

TEST_F(Animation, ALimbReachesItsTargetOrPointsAtIt) {
    SceneObject& body = SceneObject::create("Body");
    SceneObject& thigh = body.addChild("Thigh");
    SceneObject& shin = thigh.addChild("Shin", axis::down);
    SceneObject& foot = shin.addChild("Foot", axis::down);
    Transform& target = body.addChild("Target").transform();
    thigh.add<LimbReach>([&](LimbReach& reach) {
        reach.joint = shin.transform();
        reach.end = foot.transform();
        reach.target = target;
        reach.bendHint = body.addChild("Hint", axis::forward).transform();
    });

    driver.frame();  // the target lies on the hip
    EXPECT_TRUE(isFinite(foot.transform().position()));

    target.setPosition({0.3f, -1.2f, 0});
    driver.frame();
    EXPECT_TRUE(isNear(foot.transform().position(), target.position()));
    // The target is about 1.24 away and both bones are 1 long, so the knee must stick out by about
    // 0.79, on the hint's side.
    EXPECT_GT(shin.transform().position().z, 0.5f);

    target.setPosition({3, -4, 0});
    driver.frame();
    // The target is 5 away but the limb is only 2 long: it stretches along (0.6, -0.8), which
    // gives (1.2, -1.6).
    EXPECT_TRUE(isNear(foot.transform().position(), {1.2f, -1.6f, 0}, 1e-3f));
}

}  // namespace
}  // namespace taltrove
