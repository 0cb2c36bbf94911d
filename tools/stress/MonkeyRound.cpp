/*
 * Plays the game with random input, one seeded monkey after another, until the round is over or
 * enough monkeys have found something. Each monkey gets a new data folder and runs its starts in
 * child processes, so a crash or a call of `fail` ends only that child and reaches the parent as a
 * nonzero status. Within a start, spells of play alternate with walks back to the start menu.
 */
#include "stress/MonkeyRound.h"

#include <fmt/format.h>
#include <sys/mman.h>

#include <cstdlib>

#include "core/QdLocale.h"
#include "core/QdMsg.h"
#include "drive/ScratchFolder.h"
#include "engine/host/Host.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scenes.h"
#include "stress/Monkey.h"
#include "stress/Session.h"
#include "stress/Watch.h"

namespace taltrove::stress {
namespace {

// A monkey that never quits the game plays 2 starts of 2 spells of 75 seconds, about 5 game
// minutes, so a round of 1000 minutes takes some 200 of them.
constexpr int startsPerMonkey = 2;
constexpr int spellsPerStart = 2;
constexpr float secondsPerSpell = 75;
constexpr int mostFindings = 10;

// The order is the priority: `stepOut` presses the first caption it can click, so NO and CANCEL
// win over OK in the same dialog.
std::vector<std::string> captionsThatLeadOut() {
    std::vector<std::string> captions;
    using enum IDsUIButton;
    for (const IDsUIButton id : {ExitNoSave, STOPGAME, NO, CANCEL, BACK, EXIT, OK})
        captions.push_back(QdLocale::getUIButtonString(id));
    for (const IDsGUIButton id : {IDsGUIButton::EditorExit, IDsGUIButton::MainMenuExit, IDsGUIButton::MainMenuColaps})
        captions.push_back(QdLocale::getGUIButtonString(id));
    return captions;
}

/// Presses the first control in sight that leads outwards, or else Escape.
void stepOut(Driver& driver) {
    driver.freePointer();
    for (const std::string& caption : captionsThatLeadOut())
        if (driver.canClick(caption)) return driver.click(caption);
    driver.key(Key::Escape);
    driver.wait(1);
}

void returnToStartMenu(Driver& driver) {
    constexpr int mostSteps = 40;
    // A message over the start menu must be closed too, so the scene's name alone does not end the
    // loop.
    for (int step = 0; Scenes::activeName() != "StartMenu" || QdMsg::isShowMsg; ++step) {
        if (Host::isQuitting()) return;
        if (step == mostSteps)
            fail(fmt::format("no way leads out of {}, which shows:\n  {}", Scenes::activeName(),
                             fmt::join(driver.texts(), "\n  ")));
        const Watch watch;
        stepOut(driver);
    }
}

/// One start of the game. `seconds` is kept up to date, for the monkey may bring the process down.
void playOnce(const Options& options, bool opensAnyScene, double& seconds) {
    Session session{options};
    Monkey monkey{session.driver, options.seed, options.dataFolder.parent_path() / "outside"};
    if (const auto scenes = Scenes::names(); opensAnyScene) session.open(Random{options.seed}.pick(scenes));

    const double earlierSeconds = seconds;
    for (int spell = 1; spell <= spellsPerStart; ++spell) {
        // Compared with the total for this start: spell 1 ends at 75 and spell 2 at 150, so the
        // walk back between them uses up part of the second.
        while (Clock::now() < float(spell) * secondsPerSpell && !Host::isQuitting()) {
            const Watch watch;
            monkey.act();
            // Written after each act, so that the time of a child that dies still counts up to its
            // last finished act.
            seconds = earlierSeconds + Clock::now();
        }
        monkey.letGo();
        returnToStartMenu(session.driver);
    }
}

bool letMonkeyPlay(Options options, std::uint64_t seed, double& seconds) {
    constexpr const char* languages[] = {"en", "es", "ru"};
    const ScratchFolder data;
    Random random{seed};
    options.dataFolder = data.path / "data";
    // The draws from `random` must keep their order, since adding or moving one changes what a
    // seed replays.
    options.framesPerSecond = random.chance(0.25f) ? 60 : 25;
    setenv("LC_ALL", random.pick(languages), true);
    Monkey::furnishOutside(data.path / "outside");
    for (int start = 0; start < startsPerMonkey; ++start) {
        options.seed = random.bits();
        const bool opensAnyScene = random.chance(0.4f);
        if (runInChild([&] { return playOnce(options, opensAnyScene, seconds), EXIT_SUCCESS; }) != 0) return false;
    }
    return runInChild([&] { return Monkey::checkOutside(data.path / "outside"), EXIT_SUCCESS; }) == 0;
}

/// A number that child processes can write for their parent.
double& sharedNumber() {
    constexpr int access = PROT_READ | PROT_WRITE;
    return *static_cast<double*>(mmap(nullptr, sizeof(double), access, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
}

}  // namespace

bool letMonkeysPlay(const Options& options, const Round& round) {
    double& seconds = sharedNumber();
    int monkeys = 0, findings = 0;
    for (; !round.isOverAfter(seconds / 60) && findings < mostFindings; ++monkeys) {
        // With a round seed of 100 the fourth monkey gets 103, and a round from 103 plays it
        // first.
        const std::uint64_t seed = round.seed + monkeys;
        if (letMonkeyPlay(options, seed, seconds)) continue;
        fmt::print(stderr, "To see that again: taltrove-stress monkey --seed {} --count 1 --verbose\n", seed);
        ++findings;
    }
    fmt::print("{} monkeys played {:.0f} game minutes; {} found something\n", monkeys, seconds / 60, findings);
    return findings == 0;
}

}  // namespace taltrove::stress
