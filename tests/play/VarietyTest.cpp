/*
 * Plays six rounds of running, shooting and reloading, then reads from the audio history which
 * takes were heard and checks that they do not repeat like a loop.
 */
#include "play/RangeTest.h"

namespace taltrove {
namespace {

class Variety : public RangeTest {};

/// Which takes of the clips whose name has that text were heard, in order.
std::vector<int> takesHeard(std::string_view clip) {
    std::vector<int> takes;
    for (const PlayedSound& played : Audio::history())
        if (played.clip.find(clip) != std::string::npos) takes.push_back(played.take);
    return takes;
}

void expectNoLoop(std::string_view clip, int fewestDistinct) {
    SCOPED_TRACE(clip);
    const std::vector<int> takes = takesHeard(clip);
    // Asks for 12 steps or 10 shots here, so that a short cycle has had time to come round again.
    ASSERT_GE(std::ssize(takes), 2 * fewestDistinct);
    EXPECT_EQ(std::ranges::adjacent_find(takes), takes.end()) << "one take twice in a row";
    std::vector<int> distinct = takes;
    // unique drops only neighbouring equals, so the takes are sorted first, in a copy because the
    // check above needs their order.
    std::ranges::sort(distinct);
    EXPECT_GE(std::distance(distinct.begin(), std::ranges::unique(distinct).begin()), fewestDistinct);
}

TEST_F(Variety, AMinuteOfRunningAndShootingRepeatsNoShotOrStepLikeALoop) {
    launch();
    play();
    Audio::clearHistory();
    for (int round = 0; round < 6; ++round) {
        driver->look({round % 2 ? 900.0f : -900.0f, 0});
        driver->key(Key::W, 4);
        for (int shot = 0; shot < 3; ++shot) fireAtTheSky();
        driver->key(Key::R);
        driver->wait(4);
    }
    expectNoLoop("RunStep", 6);
    expectNoLoop("Shot ", 5);
}

}  // namespace
}  // namespace taltrove
