/*
 * Checks that the settings, a saved game and a location survive a save that is cut short. Each
 * save is first rehearsed undisturbed, which yields the old and new contents and the steps and
 * time that it takes. The old file is then put back, and a child process repeats the save until a
 * kill or a full disk stops it. The parent compares what is left with both contents, the child's
 * exit status and the earlier list of files. Only the child is harmed, so the parent goes on with
 * the same session.
 */
#include "stress/InterruptedSaves.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

#include "drive/Range.h"
#include "engine/host/Settings.h"
#include "engine/math/Random.h"
#include "location/QdFiles.h"
#include "location/QdTerrainIO.h"
#include "stress/Disk.h"
#include "stress/Session.h"
#include "stress/Watch.h"

namespace taltrove::stress {
namespace {

using Stopwatch = std::chrono::steady_clock;

/// Something that the game saves. It has been saved once already.
struct Subject {
    const char* name;
    Path file;
    // Sets the saved value from a number. Different numbers must lead to different files, or the
    // old one could not be told from the new.
    std::function<void(int)> change;
    std::function<FileOutcome()> save;
};

/// One undisturbed save: what it replaces, what it writes, and what that takes.
struct Rehearsal {
    std::string oldContent, newContent;
    std::size_t steps = 0;
    std::chrono::nanoseconds time{};
};

enum class Mishap { KilledInCall, KilledByTimer, DiskFull, Count };

// A file that can't be read counts as empty.
std::string contentOf(const Path& file) {
    return Files::read(file).value_or("");
}

Rehearsal rehearse(const Subject& subject, int variant) {
    Rehearsal rehearsal{.oldContent = contentOf(subject.file)};
    // One more than the variant, because 0 is the value that the child passes through. Variant 0
    // saves 1 and variant 1 saves 2, so no rehearsal repeats the value of an earlier one.
    subject.change(variant + 1);
    const std::size_t firstStep = Disk::steps();
    const auto start = Stopwatch::now();
    if (!subject.save()) fail(fmt::format("the {} could not be saved on a sound disk", subject.name));
    rehearsal.time = Stopwatch::now() - start;
    rehearsal.steps = Disk::steps() - firstStep;
    rehearsal.newContent = contentOf(subject.file);
    // With equal contents, the later check could not tell whether the new file had arrived.
    if (rehearsal.newContent == rehearsal.oldContent) fail(fmt::format("the {} did not change", subject.name));
    return rehearsal;
}

// Must run in the child itself, because timers are not inherited across a fork. SIGKILL can't be
// caught, so no handler or destructor tidies up.
void killAfter(std::chrono::nanoseconds delay) {
    sigevent death{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
    timer_t timer{};
    timer_create(CLOCK_MONOTONIC, &death, &timer);
    // A time of zero would disarm the timer, hence the extra nanosecond. A delay of 1.5 s becomes
    // 1 second and 500,000,001 nanoseconds.
    const auto [seconds, nanoseconds] = std::lldiv(delay.count() + 1, 1'000'000'000);
    const itimerspec once{.it_value = {seconds, nanoseconds}};
    timer_settime(timer, 0, &once, nullptr);
}

/// As often among the last calls as anywhere, for in a large file the bytes would leave those no chance.
std::size_t anyStep(const Rehearsal& rehearsal, Random& random) {
    // The upper bound of `integer` is excluded. For a save of 5000 steps, the result lies in 0 to
    // 4999, or in 3464 to 4999 when drawn from the last three calls' worth, 1536 steps. The save
    // must take at least that many, or the subtraction would wrap.
    const std::size_t span = random.chance(0.5f) ? rehearsal.steps : 3 * Disk::stepsPerCall;
    return rehearsal.steps - 1 - random.integer(0, int(span));
}

void arrange(Mishap mishap, const Rehearsal& rehearsal, Random random) {
    constexpr float slowdownInChild = 3;  // which must first copy the memory that it writes
    const auto delay = duration_cast<std::chrono::nanoseconds>(rehearsal.time * random.range(0, slowdownInChild));
    if (mishap == Mishap::KilledByTimer) killAfter(delay);
    // The kill comes from within the first call that finds no room. A long write is first cut
    // short, and the one after it is where the child dies.
    if (mishap == Mishap::KilledInCall) Disk::fillAfter(anyStep(rehearsal, random), [] { raise(SIGKILL); });
    if (mishap == Mishap::DiskFull) Disk::fillAfter(anyStep(rehearsal, random));
}

/// The exit code of a child whose save failed for a full disk, and knew it.
constexpr int failedForRoom = 2;

/// Returns whether the new file got there.
bool interruptOnce(const Subject& subject, int variant, Random& random) {
    // Listed before the rehearsal, so that a leftover of the undisturbed save is noticed too.
    const std::vector<Path> listed = Files::list(subject.file.parent_path());
    const Rehearsal rehearsal = rehearse(subject, variant);
    // The child must start from the file that the rehearsal replaced, or "old" would mean nothing.
    plant(subject.file, rehearsal.oldContent);

    // Drawn in the parent, which needs to know the mishap when it judges the outcome.
    const auto mishap = Mishap(random.integer(0, int(Mishap::Count)));
    const int status = runInChild([&]() -> int {
        subject.change(0);  // or the settings would see no need to save
        subject.change(variant + 1);
        arrange(mishap, rehearsal, random);
        const FileOutcome saved = subject.save();
        // `_exit` skips the exit handlers and destructors, which belong to the parent's session
        // and are merely copied here.
        if (saved) _exit(EXIT_SUCCESS);
        _exit(saved.refusal == FileRefusal::diskFull ? failedForRoom : EXIT_FAILURE);
    });

    const std::string content = contentOf(subject.file);
    const bool isNew = content == rehearsal.newContent;
    const bool wasKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    const auto blame = [&](const char* fault) {
        fail(fmt::format("save {} of the {} {}", variant, subject.name, fault));
    };
    // Holds for a killed child as well: whatever the moment, the file must equal one of the two
    // contents in full.
    if (!isNew && content != rehearsal.oldContent) blame("left neither the old file nor the new one");
    if (!wasKilled && !WIFEXITED(status)) blame("crashed");
    // The exit code has a meaning only for a child that ended by itself, so the check for a crash
    // comes first. Success must go with the new file and failure with the old one. An exit code of
    // 0 beside the old content is a finding.
    if (!wasKilled && isNew != (WEXITSTATUS(status) == EXIT_SUCCESS)) blame("misreported its outcome");
    if (!wasKilled && WEXITSTATUS(status) == EXIT_FAILURE && mishap == Mishap::DiskFull)
        blame("failed on a full disk without saying so");
    if (Files::list(subject.file.parent_path()) != listed) blame("left something in the list of files");
    return isNew;
}

Subject theOpenScene(const char* name) {
    const auto change = [](int variant) { QdGlbOptions::curTeams.TeamList[0].numBots = -variant; };
    const auto save = [] { return QdTerrainIO::SaveTerrain("Interrupted"); };
    change(0);  // the teams outlive scenes, and may hold a variant that is still to come
    // This first save gives the rehearsal an old file to read.
    if (!save()) fail(fmt::format("the {} could not be saved at all", name));
    return {name, QdGlbOptions::curSaveFile->getFullFileName(), change, save};
}

Subject location(Session& session) {
    session.openNew("Terrain_m1", Session::GameType::Editor);  // a generated terrain, so that the file has a tail
    return theOpenScene("location");
}

Subject savedGame(Session& session) {
    Range range;
    // Twenty targets in a row, from 2 to 40 along the third coordinate.
    for (int row = 1; row <= 20; ++row) range.put("QdiTarget01", {0, 1, 2 * row});
    range.play(session.driver);
    QdGlbOptions::curSaveFile->path.clear();
    return theOpenScene("game");
}

Subject settings(const Options& options) {
    QdGlbOptions::SaveGame();
    const auto change = [](int variant) { Settings::setInt("AskRateCount", -variant); };
    return {"settings", options.dataFolder / "settings.json", change, [] { return FileOutcome{Settings::save()}; }};
}

void interrupt(const Subject& subject, const Round& round) {
    // The same seed draws the same mishaps and steps, but a kill by timer also depends on how long
    // the rehearsal took, so its moment can differ.
    Random random{round.seed};
    int done = 0, newFiles = 0;
    while (!round.isOverAfter(done)) newFiles += interruptOnce(subject, done++, random);
    fmt::print("{}: {} interrupted saves left {} old and {} new files, all whole\n", subject.name, done,
               done - newFiles, newFiles);
}

}  // namespace

void interruptSaves(const Options& options, const Round& round) {
    Session session{options};
    interrupt(settings(options), round);
    interrupt(savedGame(session), round);
    interrupt(location(session), round);
}

}  // namespace taltrove::stress
