/*
 * Checks what the player carries: how devices are taken, used, put away, dropped, limited in
 * rounds and restored from a save. Most tests work through keys and the text on screen in a
 * running level, while some call the slots directly for states that are hard to reach by playing.
 * The starting pistol sits in the first slot, so what is picked up first answers to `Digit2`.
 */
#include "play/RangeTest.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "location/QdItem.h"

namespace taltrove {
namespace {

class Slots : public RangeTest {
protected:
    static SceneObject& make(const std::string& key) { return Templates::load("QdiWeapons/" + key)->copy(); }
    // The reserve comes first, then the rounds in the magazine: `120~28` is 120 in reserve and 28
    // loaded.
    static std::string rounds(const SceneObject& gun) { return gun.get<QdItemDevA>()->ToSaveString(); }
};

TEST_F(Slots, ARifleIsTakenFedFiredReloadedZoomedAndDropped) {
    launch();
    range.put("Ak-47", {0, 0, 3});
    range.put("Ak47Mag", {1.5f, 0, 4});
    play();
    const SceneObject& rifle = driver->findObject("Ak-47");
    use("Ak-47");
    use("Ak47Mag");
    driver->key(Key::Digit2);
    driver->expect("Total: 150(240)\nStore: 30(30)");

    driver->aimAt(Range::at({0, 2, 30}));
    driver->key(Key::MouseLeft, 0.5f);
    driver->expect("Store: 25(30)");
    driver->key(Key::R);
    driver->wait(1.5f);
    // Reloading takes a full 30 from the reserve of 150 and gives up the 25 still in the old
    // magazine.
    driver->expect("Total: 120(240)\nStore: 30(30)");
    driver->key(Key::MouseRight);
    EXPECT_FLOAT_EQ(Camera::main()->fieldOfView, 30);

    // Neither a gun that is put away nor one that is dropped goes on firing.
    driver->down(Key::MouseLeft);
    // The button is still held while the rifle is put away and taken out again, and that must not
    // start a new burst.
    driver->key(Key::Digit1);
    driver->key(Key::Digit2);
    driver->wait(1);
    driver->up(Key::MouseLeft);
    driver->down(Key::MouseLeft);
    driver->key(Key::G);
    driver->wait(1);
    // Two rounds are missing from the full 30, one for each time the button went down.
    EXPECT_EQ(rounds(rifle), "120~28");
    EXPECT_FALSE(slots().getSelectObject());
    EXPECT_NEAR(rifle.transform().position().y, Range::at(Vec3{0}).y, 0.01f);
    EXPECT_TRUE(rifle.get<QdItemUse>()->isDo());
}

TEST_F(Slots, ADeviceDroppedWhileLookingUpLandsBelowAndNotOnItsCarrier) {
    launch();
    play();
    driver->key(Key::Digit1);
    const SceneObject& pistol = *slots().getSelectObject();
    // Looking almost straight up, a device let go along the view would come down on the player; it
    // has to reach the floor instead.
    driver->aimAt(Range::at({0, 100, 1}));
    driver->key(Key::G);
    driver->wait(1);
    EXPECT_FALSE(pistol.get<QdItemDevA>()->isOnSlot);
    EXPECT_NEAR(pistol.transform().position().y, Range::at(Vec3{0}).y, 0.01f);
}

TEST_F(Slots, AnAutomaticGunsSoundFlashAndKickLastAsLongAsItFires) {
    launch();
    range.put("Ak-47", {0, 0, 3});
    play();
    QdItemDevA& rifle = find<QdItemDevA>("Ak-47");
    use("Ak-47");
    const AudioSource& voice = *rifle.get<AudioSource>();
    const ParticleEmitter& flash = *rifle.UseParticleSystem->get<ParticleEmitter>();
    const ClipPlayer& clips = *rifle.get<ClipPlayer>();
    const Transform& body = *rifle.transform().findBelow("Body");
    // Taken before the first shot, as the place the kick must bring the body back to.
    const Vec3 resting = body.localPosition();

    // Releasing the button, changing the slot and dropping the gun. Dropping has to come last,
    // because it leaves the second slot empty and the rifle could not be selected for another
    // round.
    const std::function<void()> stops[] = {
        [&] { driver->up(Key::MouseLeft); },
        [&] { driver->key(Key::Digit1); },
        [&] { driver->key(Key::G); },
    };
    for (int way = 0; way < std::ssize(stops); ++way) {
        SCOPED_TRACE(way);
        driver->key(Key::Digit2);
        driver->aimAt(Range::at({0, 2, 30}));
        // Makes the sound count start from zero for each way of stopping.
        Audio::clearHistory();
        const int rounds = rifle.CurNumShellInMagazine;
        driver->down(Key::MouseLeft);
        driver->wait(0.5f);
        EXPECT_GT(rounds - rifle.CurNumShellInMagazine, 3);
        // More than three rounds have gone, yet the sound was started once: it runs through the
        // burst and is not played per shot.
        EXPECT_EQ(Audio::timesPlayed("Shot Ak-47"), 1) << "one burst";
        EXPECT_TRUE(voice.isPlaying() && flash.isPlaying() && clips.isPlaying());

        stops[way]();
        // One frame has to be enough to silence everything. In the last two ways the button is
        // still down here and is released further below, so that the next pass starts with a fresh
        // press.
        driver->frame();
        EXPECT_FALSE(voice.isPlaying() || flash.isPlaying() || clips.isPlaying());
        EXPECT_TRUE(isNear(body.localPosition(), resting, 0.001f));
        driver->up(Key::MouseLeft);
        driver->wait(0.3f);
    }
}

TEST_F(Slots, TheSwordSwingsAndTheRemoteControlReachesFar) {
    launch();
    range.put("QdiSword01", {0, 0, 2});
    range.put("PultRemoteSope", {1.5f, 0, 2});
    range.put("QdiDoorPlank01", {0, 1, 25});
    play();
    use("QdiSword01");
    use("PultRemoteSope");
    driver->key(Key::Digit2);
    driver->expect("Damage: 3");
    driver->key(Key::MouseLeft);
    EXPECT_EQ(Audio::timesPlayed("Sword"), 1);

    driver->key(Key::Digit3);
    driver->expect("Zoom: 14x");
    driver->wait(1);
    driver->key(Key::MouseRight);
    driver->aimAt(Range::at({0, 1, 25}));
    // The door is about 25 m away, far beyond the 1.5 m to which `use` walks up; the remote
    // control in hand makes the key work from here.
    driver->key(Key::E);
    EXPECT_EQ(find<QdItemUse>("QdiDoorPlank01").statusUse, QdItemUse::StatusUse::Open);
}

TEST_F(Slots, TheChosenLoadoutIsInTheNextGame) {
    launch();
    range.write();
    openSavesOfRange();
    for (const char* control : {"Layout", "M4 assault rifle", "Btn_Ok", "Back", "New"}) driver->click(control);
    // The 30 rounds belong to the chosen rifle and the 8 below to the pistol, so the choice was
    // added to the loadout and replaced nothing.
    driver->expect("Store: 30(30)");
    driver->key(Key::Digit1);
    driver->expect("Store: 8(8)");
}

TEST_F(Slots, WithNoRoomADeviceStaysWhereItLies) {
    launch();
    range.put("SVD", {0, 0, 2});
    play();
    while (slots().QdPCSlotList.getUseNumSlots() < slots().getNumSlots()) slots().Add(make("QdiSword01"));
    // No slot is free any more, so using the rifle must leave it on the ground.
    use("SVD");
    EXPECT_FALSE(find<QdItemDevA>("SVD").isOnSlot);
}

// Magazines are filled before reserves, one gun after the other. With 37, the first gun gets its
// full 20~10 and the 7 left over become 2~5. With 100, both are full at 40 and the surplus of 60
// goes to the first reserve, 20 + 60 = 80. A negative budget leaves no rounds.
TEST_F(Slots, AShotBudgetIsSpreadFromTheFirstGunOn) {
    launch();
    const struct {
        int budget;
        const char *first, *second;
    } cases[] = {
        {5, "0~5", "0~0"}, {25, "15~10", "0~0"}, {37, "20~10", "2~5"}, {100, "80~10", "5~5"}, {-1, "0~0", "0~0"}};
    for (const auto& [budget, first, second] : cases) {
        // A new set for each case, since applying a limit changes the counts. The sword in slot 0
        // holds no rounds and is passed over, so the guns are in slots 1 and 2.
        QdSlots set;
        set.Add(make("QdiSword01"));
        for (const char* counts : {"20~10", "5~5"})
            set.getSlotObject(set.Add(make("SVD")))->get<QdItemDevA>()->SetFromSaveString(counts);
        set.setShotsLimit(budget);
        EXPECT_EQ(rounds(*set.getSlotObject(1)), first) << budget;
        EXPECT_EQ(rounds(*set.getSlotObject(2)), second) << budget;
    }
}

TEST_F(Slots, ADamagedSaveStringSlotsOnlyWhatIsSound) {
    launch();
    range.put("SVD", {5, 0, 5});
    range.put(bottle, {6, 0, 5});
    range.put("ksvk", {7, 0, 5});
    play();
    // Gives the objects numbers that the string can name: the first letters S and k are 83 and
    // 107.
    for (const char* key : {"SVD", "ksvk"}) find<QdItem>(key).numItem = key[0];
    find<QdItem>(bottle).numItem = 1;

    // The rifle (83) twice, a bottle, a missing object, a slot out of range, and a count that outruns its fields.
    slots().SetFromSaveString("99~2000000000~3~4~83~83~1~77~12~1~107~4~1000000~x~107");
    // The string asks for 99 slots and a selection of 2000000000, and gets neither. Slot 3
    // announces four entries, 83, 83, 1 and 77, of which a single one is kept. Slot 12 does not
    // exist, and slot 4 claims a million entries with two fields left, so both stay without
    // effect.
    EXPECT_EQ(slots().getNumSlots(), 8);
    EXPECT_EQ(slots().getSelectSlot(), 0);
    EXPECT_EQ(slots().QdPCSlotList.getUseNumSlots(), 1);
    EXPECT_EQ(slots().QdPCSlotList.QdPCSlotList[3].numGameObj(), 1);
    EXPECT_TRUE(driver->findObject(bottle).isActive());
}

TEST_F(Slots, TheSecondHandsPieceReturnsToItsPlace) {
    launch();
    play();
    SceneObject& rifle = make("SVD");
    Transform& foreEnd = rifle.addChild("Fore-end", {0.1f, 0.2f, 0.3f}).transform();
    // Names the part that the second hand holds; `setInHand` then moves it from the rifle to
    // another parent.
    rifle.get<QdItemDevA>()->onHand2ObjTransform = foreEnd;
    slots().selectSlot(slots().Add(rifle));
    slots().setInHand();
    EXPECT_NE(foreEnd.parent(), &rifle.transform());
    // Selecting another slot puts the rifle away. The part must be handed back with its old local
    // offset, or it would sit displaced the next time the rifle is shown.
    slots().selectSlot(0);
    EXPECT_EQ(foreEnd.parent(), &rifle.transform());
    EXPECT_TRUE(isNear(foreEnd.localPosition(), {0.1f, 0.2f, 0.3f}));
}

}  // namespace

}  // namespace taltrove
