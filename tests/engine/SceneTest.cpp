/*
 * Checks the life of scene objects: the order of hooks, late destruction, handles, copies,
 * routines and transforms. Witness components write each hook they get into one journal, the tests
 * move time on by frames, and the entries are then compared in order. Hooks can also carry out
 * actions given by a test, which is how objects are created, copied and destroyed in the middle of
 * a step.
 */
#include <gmock/gmock.h>

#include "engine/scene/Clock.h"
#include "engine/scene/Resources.h"
#include "support/EngineTest.h"

namespace taltrove {
namespace {

using testing::ElementsAre;

std::vector<std::string> journal;

// Taking the journal also empties it, so the next comparison sees only what came after.
std::vector<std::string> takeJournal() {
    return std::exchange(journal, {});
}

/// Notes its hooks in the journal, and does what the test asks in them.
class Witness : public Component {
public:
    Handle<Transform> inside, outside;
    std::function<void(Witness&)> atStart, atFrame, atDestroy;

    // Notes 0 as soon as it is started and then one number per frame, until it has counted all
    // frames or is stopped.
    Routine count(int frames) {
        for (int i = 0; i < frames; ++i) {
            note(std::to_string(i));
            co_await nextFrame();
        }
    }

private:
    void note(const std::string& what) { journal.push_back(name() + " " + what); }
    void run(const char* hook, const std::function<void(Witness&)>& action) {
        // The note comes before the action, so the hook stands in the journal ahead of whatever
        // the action causes.
        note(hook);
        if (action) action(*this);
    }

    void onWake() override { note("wake"); }
    void onEnable() override { note("enable"); }
    void onStart() override { run("start", atStart); }
    void onFrame() override { run("frame", atFrame); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { run("destroy", atDestroy); }
};

class EarlyWitness : public Witness {
public:
    static constexpr int order = stepOrder::first;
};

class Idle : public Witness {
    // Keeps frame entries out of the journal where only other events matter.
    void onFrame() override {}
};

using Scene = EngineTest;

TEST_F(Scene, HooksRunInTheDeclaredOrder) {
    openScene([] {
        SceneObject::create("late").add<Witness>();
        SceneObject::create("off").add<Witness>().setEnabled(false);
        SceneObject::create("early").add<EarlyWitness>().atStart = [](Witness&) {
            SceneObject::create("made").add<Witness>();
        };
    });
    // The early witness is created last but comes first. The others all wake before one of them is
    // enabled, and a disabled component still wakes.
    EXPECT_THAT(takeJournal(), ElementsAre("early wake", "early enable", "late wake", "off wake", "late enable"));

    driver.frame();
    // The object made during a start hook wakes at once, then starts after those already waiting
    // and still gets its frame hook in the same frame.
    EXPECT_THAT(takeJournal(), ElementsAre("early start", "made wake", "made enable", "late start", "made start",
                                           "early frame", "late frame", "made frame"));
}

TEST_F(Scene, AnInactiveParentHoldsItsChildrenBack) {
    SceneObject& parent = SceneObject::create("parent");
    parent.setActive(false);
    SceneObject& child = parent.addChild("child");
    child.add<Witness>();
    driver.frame();
    EXPECT_THAT(takeJournal(), ElementsAre());
    EXPECT_EQ(Scenes::find("child"), nullptr);

    // Without its inactive parent the child catches up on everything from wake to frame. Back
    // under it, it is disabled before it gets a second frame.
    child.transform().setParent(nullptr);
    driver.frame();
    child.transform().setParent(&parent.transform());
    driver.frame();
    EXPECT_THAT(takeJournal(),
                ElementsAre("child wake", "child enable", "child start", "child frame", "child disable"));
}

TEST_F(Scene, HandlesReadAsNoneAfterDestructionAndSceneLoads) {
    const Handle doomed = SceneObject::create("doomed"), timed = SceneObject::create("timed");
    const Handle kept = SceneObject::create("kept").add<Idle>();
    const Handle child = doomed->addChild("child").transform();
    doomed->destroy();
    // Destroying an object twice must be harmless.
    doomed->destroy();
    timed->destroy(0.5f);
    EXPECT_TRUE(doomed) << "destruction waits for the end of the frame";

    driver.wait(0.4f);
    // New objects may take over the freed places, and the old handles must not mistake them for
    // their own.
    for (int i = 0; i < 10; ++i) SceneObject::create("takes a freed slot");
    EXPECT_FALSE(doomed || child);
    EXPECT_TRUE(timed);
    // The waits add up to 0.6 s, past the 0.5 s delay, whereas the first 0.4 s were not enough.
    driver.wait(0.2f);
    EXPECT_FALSE(timed);

    openScene([] {});
    EXPECT_FALSE(kept);
    EXPECT_EQ(Scenes::objectCount(), 0);
}

TEST_F(Scene, HooksMayCreateAndDestroyFreely) {
    Templates::define("Test/Breeder", [](SceneObject& root) {
        Witness& witness = root.add<Witness>();
        witness.atFrame = [](Witness& self) {
            // Copies a copy into an object that is about to go, so the tree changes while hooks
            // are running. The limit of 50 keeps the growth in bounds.
            if (Scenes::objectCount() < 50) self.object().copy().copyInto(self.object());
            self.object().destroy();
        };
        witness.atDestroy = [](Witness& self) {
            // None of this may revive the dying object or leave a woken component without its
            // destroy hook.
            self.object().setActive(true);
            self.object().addChild("too late").add<Witness>();
            SceneObject::create("heir").add<Witness>().object().destroy();
        };
    });
    Templates::load("Test/Breeder")->copy();
    driver.wait(0.2f);
    openScene([] {});

    const auto count = [](std::string_view hook) {
        return std::ranges::count_if(journal, [&](const std::string& entry) { return entry.ends_with(hook); });
    };
    // Shows that much really happened; the two balances below would also hold for an empty
    // journal.
    EXPECT_GT(count("wake"), 20);
    EXPECT_EQ(count("destroy"), count("wake"));
    EXPECT_EQ(count("disable"), count("enable"));
}

TEST_F(Scene, CopiesRedirectOnlyTheHandlesThatPointInside) {
    const Handle outside = SceneObject::create("outside").transform();
    Templates::define("Test/Lamp", [&](SceneObject& root) {
        Witness& witness = root.add<Witness>();
        witness.inside = root.addChild("Bulb", {0, 2, 0}).transform();
        witness.outside = outside;
        // The handle captured by the function must be redirected in a copy too, or the copy would
        // move the template's bulb.
        witness.atFrame = [bulb = witness.inside](Witness&) { bulb->move(axis::up); };
    });
    SceneObject& lamp = *Templates::load("Test/Lamp");
    EXPECT_EQ(Scenes::find("Bulb"), nullptr);
    EXPECT_THAT(takeJournal(), ElementsAre());

    SceneObject& copy = lamp.copy({5, 0, 0}, noRotation);
    driver.frame();
    EXPECT_EQ(copy.name, "Lamp(Clone)");
    EXPECT_EQ(copy.get<Witness>()->outside, outside);
    // The copy stands at x 5, and one frame lifts its bulb from 2 to 3. The template's bulb stays
    // at 2.
    EXPECT_TRUE(isNear(copy.get<Witness>()->inside->position(), {5, 3, 0}));
    EXPECT_TRUE(isNear(lamp.get<Witness>()->inside->position(), {0, 2, 0}));
}

TEST_F(Scene, RoutinesRunAtOnceAndEndWithTheirOwner) {
    Idle &a = SceneObject::create("a").add<Idle>(), &b = SceneObject::create("b").add<Idle>();
    driver.frame();
    journal.clear();

    a.start(a.count(9));
    b.start(b.count(9));
    // This third routine notes its "a 0" at once and is stopped before it can go on.
    a.stop(a.start(a.count(9)));
    double calledAt = 0;
    a.after(0.5f, [&] { calledAt = Clock::preciseNow(); });
    const double startedAt = Clock::preciseNow();
    driver.frame();
    // Destruction waits for the end of the next frame, so b still notes its 2 before it is
    // disabled and destroyed.
    b.object().destroy();
    driver.wait(2 * driver.secondsPerFrame());
    EXPECT_THAT(takeJournal(),
                ElementsAre("a 0", "b 0", "a 0", "a 1", "b 1", "a 2", "b 2", "b disable", "b destroy", "a 3"));
    driver.wait(1);
    EXPECT_NEAR(calledAt - startedAt, 0.5, 1e-3);
}

TEST_F(Scene, AMissingReferenceCostsOneStep) {
    // The handle was never set. The failure must end only this component's step, so the witness
    // that runs after it still gets its frame.
    SceneObject::create("careless").add<EarlyWitness>().atFrame = [](Witness& self) { self.inside->move(axis::up); };
    SceneObject::create("next").add<Witness>();
    driver.frame();
    EXPECT_EQ(journal.back(), "next frame");
    // Tells the fixture that one skipped step is intended here.
    expectedSkippedSteps = 1;
}

TEST_F(Scene, ANewParentKeepsTheWorldPoseAndCyclesAreRefused) {
    Transform& parent = SceneObject::create("parent", {1, 2, 3}, {0, 90, 0}).transform();
    parent.setLocalScale({2, 3, 4});
    Transform& child = SceneObject::create("child", {5, 5, 5}).transform();
    child.setParent(&parent);
    EXPECT_TRUE(isNear(child.position(), {5, 5, 5}));
    EXPECT_TRUE(isNear(child.forward(), axis::forward));
    // The child's local scale has to make up for the parent's 2, 3 and 4.
    EXPECT_TRUE(isNear(child.worldScale(), Vec3{1}));
    // The parent would end up below its own child, so the call must refuse.
    EXPECT_FALSE(parent.setParent(&child));

    parent.move({0, 1, 0});
    EXPECT_TRUE(isNear(child.position(), {5, 6, 5}));
}

TEST(Rotations, FollowTheConventionsOfSavedFiles) {
    EXPECT_TRUE(isNear(fromEuler(0, 90, 0) * axis::forward, axis::right));
    EXPECT_TRUE(isNear(fromEuler(90, 0, 0) * axis::forward, axis::down));
    // Turning right by 90 about z gives up, which the turn about y leaves alone. In the other
    // order the result would not be up.
    EXPECT_TRUE(isNear(fromEuler(0, 90, 90) * axis::right, axis::up)) << "z comes before y";
    // Angles come back between 0 and 360, so -30 reads as 330 and -10 as 350.
    EXPECT_TRUE(isNear(toEuler(fromEuler(-30, 200, -10)), {330, 200, 350}, 1e-3f));
    EXPECT_TRUE(isNear(toEuler(facing({-1, 0, 0})), {0, 270, 0}));
    // Looking straight up or down, y and z turn about the same line and many triples mean one
    // rotation. The rotations are therefore compared, not the angles.
    for (const Vec3& angles : {Vec3{90, 40, 10}, Vec3{270, 40, 10}, Vec3{120, 0, 0}, Vec3{89.99f, 33, 77}})
        EXPECT_LT(angleBetween(fromEuler(toEuler(fromEuler(angles))), fromEuler(angles)), 0.05f);
}

}  // namespace
}  // namespace taltrove
