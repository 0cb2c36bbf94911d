/*
 * Checks when an audio source counts as playing, which takes of a clip it picks, and when the
 * samples of a clip are made at all. The driver moves the clock on, so sounds start and end
 * without anyone hearing them. What was played is read back from the history of `Audio`, and the
 * fixture's clip counts how often it is synthesised.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

namespace taltrove {
namespace {

class Sources : public EngineTest {
protected:
    Sources() { source.clip = clip; }

    int syntheses = 0;
    // One second of silence. The recipe captures `this` to count its runs, so the clip must not be
    // synthesised after the fixture is gone.
    std::shared_ptr<AudioClip> clip = std::make_shared<AudioClip>("Bell", 1, [this] {
        ++syntheses;
        return std::vector<float>(AudioClip::sampleRate);
    });
    AudioSource& source = SceneObject::create().add<AudioSource>();
};

TEST_F(Sources, PlayByTheClockWithoutADevice) {
    // At double pitch the one-second clip lasts 0.5 s, and the delay moves it to the span from 0.5
    // s to 1 s. The checks fall at 0.4, 0.9 and 1.1 s.
    source.pitch = 2;
    source.play(0.5f);
    driver.wait(0.4f);
    EXPECT_EQ(Audio::timesPlayed("Bell"), 0);
    driver.wait(0.5f);
    EXPECT_TRUE(source.isPlaying());
    driver.wait(0.2f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(Audio::timesPlayed("Bell"), 1);
    EXPECT_EQ(syntheses, 0);
}

TEST_F(Sources, PlayEveryTakeOfAClipButNeverOneTwiceInARow) {
    constexpr int takes = 4;
    std::vector<AudioClip::Synthesis> recipes;
    // The first sample of each take tells it apart: 0, 0.1, 0.2 and 0.3.
    for (int take = 0; take < takes; ++take)
        recipes.emplace_back([take] { return std::vector<float>(100, 0.1f * float(take)); });
    const auto steps = std::make_shared<AudioClip>("Step", 0.1f, std::move(recipes));
    EXPECT_EQ(steps->synthesize(takes)[0], 0) << "a take out of range is the first";

    Audio::clearHistory();
    for (int i = 0; i < 40; ++i) source.playOnce(steps);
    driver.wait(0.1f);
    std::vector<int> timesPlayed(takes);
    int last = -1;
    for (const PlayedSound& played : Audio::history()) {
        EXPECT_NE(played.take, last);
        ++timesPlayed.at(std::size_t(played.take));
        last = played.take;
    }
    // An even spread of 40 plays would give each take 10, so 5 leaves room for chance.
    for (const int times : timesPlayed) EXPECT_GE(times, 5);
}

TEST_F(Sources, ALoopLastsUntilItIsStoppedOrDisabled) {
    source.loop = source.playOnEnable = true;
    source.releaseTime = 1;
    source.play();
    driver.wait(3);
    EXPECT_TRUE(source.isPlaying());
    // The release time of one second does not count as playing.
    source.stop();
    EXPECT_FALSE(source.isPlaying());

    source.setEnabled(false);
    source.setEnabled(true);
    EXPECT_TRUE(source.isPlaying());
    source.object().setActive(false);
    source.playOnce(clip);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(Sources, ADeviceMakesAClipOnceAndOnlyWhenItCanBeHeard) {
    // OpenAL Soft reads this variable when it picks its driver, so it must be set before the
    // device is opened.
    setenv("ALSOFT_DRIVERS", "null", 1);
    Audio::open();
    Audio::setPaused(true);
    source.play();
    EXPECT_EQ(syntheses, 0);
    EXPECT_TRUE(Audio::history().empty());

    Audio::setPaused(false);
    for (int i = 0; i < 300; ++i) source.playOnce(clip);  // more than there are channels
    openScene([] {});
    driver.wait(0.1f);
    EXPECT_EQ(syntheses, 1);
}

}  // namespace
}  // namespace taltrove
