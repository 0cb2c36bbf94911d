/*
 * Plays the game at random, as a restless user would, and looks for what breaks. Each `act` draws
 * one habit by weight and carries it out through the driver: clicks, keys, fingers, window
 * changes, dropped files, further copies of the game, and links that lead out of the data folder.
 * Keys, fingers, sticks, focus and window size can stay as a habit left them until `letGo`
 * restores them, so that later habits meet odd states. Habits that start processes compare what
 * each process was told with what the game then does, and report a mismatch through `fail`.
 */
#include "stress/Monkey.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <numeric>
#include <thread>

#include "engine/host/Host.h"
#include "engine/host/Log.h"
#include "engine/host/Process.h"
#include "engine/host/Screen.h"
#include "engine/host/SingleCopy.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "location/QdFiles.h"
#include "location/QdReciveMenuUI.h"
#include "stress/Session.h"
#include "stress/Watch.h"

namespace taltrove::stress {
namespace {

// clang-format off
constexpr Key boundKeys[] = {
    Key::W, Key::W, Key::A, Key::S, Key::D, Key::Space, Key::E, Key::R, Key::Q, Key::Z, Key::G, Key::H, Key::X, Key::V,
    Key::B, Key::F5, Key::Comma, Key::Period, Key::PageUp, Key::PageDown, Key::Minus, Key::Equals, Key::Delete,
    Key::LeftCtrl, Key::LeftShift, Key::LeftAlt, Key::MouseLeft, Key::MouseLeft, Key::MouseLeft, Key::MouseLeft,
    Key::MouseRight, Key::MouseMiddle, Key::Tab, Key::Return};
// clang-format on

constexpr IVec2 smallestUsable{800, 480};
// The last three are too narrow or too low to be usable, and `letGo` enlarges the window again
// after them.
constexpr IVec2 windowSizes[] = {smallestUsable, {1280, 720}, {960, 540}, {1920, 1080}, {480, 800}, {300, 40}, {1, 1}};

/// What stands beside the data folder, named as the game's own files are.
const std::pair<const char*, const char*> outsideFiles[] = {
    {"Terrain01~Kept~.kvsavgame", "\nversion=12\nTerrain_name=Terrain01\n"},
    {"Terrain_m1~Kept~.kvsavgame", "\nversion=12\n"},
    {"Terrain01~Kept~.kvsavlocat", "\nversion=12\nTerrain_name=Terrain01\n"},
    {"Terrain01~readme.txt", "not a game file"},
};

/// The places where a link may lead out, each followed by a name that the game could give it.
const char* const linkPlaces[] = {
    "Save/Locations/User", "Save/Locations/Dft", "Save/Levels/User", "Save/Levels/Dft", "Save/Levels/Friend",
    "Locations/User",      "Levels/User",        "Templates/User",   "Labirint/User",   "Save",
    "Locations",
};

// The exit code stays -1 for a process that was killed and did not exit.
struct Run {
    int exitCode = -1;
    std::string errors;
};

/// A program started with no input, its standard error going into a pipe of which `errors` is the reading end.
struct Spawned {
    pid_t id = -1;
    int errors = -1;
};

Spawned spawnWithErrors(std::vector<std::string> words) {
    int errors[2];
    // Close-on-exec keeps the ends out of other children. A sibling that held the writing end
    // would keep the reader waiting after this child had ended.
    if (pipe2(errors, O_CLOEXEC) != 0) fail("no pipe could be made");
    Streams streams;
    streams.errorsTo = errors[1];
    Spawned spawned;
    const std::optional<pid_t> child = spawn(words, streams);
    spawned.id = child.value_or(-1);
    // The parent's own writing end must go as well, or `read` would never see the end of the
    // output.
    close(errors[1]);
    if (!child) fail(fmt::format("{} could not be started", words[0]));
    spawned.errors = errors[0];
    return spawned;
}

/// Runs another copy of the game, with an empty script, while this one goes on drawing frames.
Run runBeside(Driver& driver, std::vector<std::string> words) {
    const auto [child, errors] = spawnWithErrors(std::move(words));
    Run run;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int status = 0;
    // Polls without blocking and draws a frame each time, because the second copy may need this
    // one to answer before it can end.
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > giveUp) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            fail("a second copy on the same folder did not end");
        }
        driver.frame();
    }
    char buffer[512];
    // Read once the child has ended, so all that it says has to fit into the pipe. A child stuck
    // on a full pipe would run into the time limit above.
    for (ssize_t got; (got = read(errors, buffer, sizeof buffer)) > 0;) run.errors.append(buffer, std::size_t(got));
    close(errors);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Texts that test the edges of a field: the largest 32-bit integer, a number beyond the range of a
// float, pieces of paths, a format placeholder, letters of several bytes and an overlong word.
const std::string words[] = {"Home", "7",   "40",  "-1", "2147483647",     "1e39", "..",
                             "a/b",  "a~b", "{0}", " ",  "Дом ñ 🙂", "",     std::string(300, 'W')};

}  // namespace

void Monkey::act() {
    struct Habit {
        const char* name;
        void (Monkey::*act)();
        int weight;
    };
    static constexpr Habit habits[] = {
        {"click a control", &Monkey::clickControl, 60},
        {"tap a control", &Monkey::tapControl, 15},
        {"double-click", &Monkey::doubleClick, 5},
        {"click anywhere", &Monkey::clickAnywhere, 8},
        {"drag the mouse", &Monkey::dragMouse, 8},
        {"press a key", &Monkey::pressKey, 30},
        {"hold a key", &Monkey::holdKey, 8},
        {"play", &Monkey::playAWhile, 25},
        {"turn the wheel", &Monkey::turnWheel, 8},
        {"type", &Monkey::typeText, 8},
        {"move a finger", &Monkey::moveFinger, 12},
        {"swipe", &Monkey::swipe, 8},
        {"tilt a stick", &Monkey::tiltStick, 4},
        {"resize", &Monkey::resize, 2},
        {"lose the focus", &Monkey::loseFocus, 3},
        {"drop a file", &Monkey::dropFile, 1},
        {"start a second copy", &Monkey::startSecondCopy, 1},
        {"hand several files over at once", &Monkey::handOverSeveral, 2},
        {"end a copy while files wait", &Monkey::endACopyWhileFilesWait, 2},
        {"plant a link", &Monkey::plantLink, 1},
        {"idle", &Monkey::idle, 4},
        {"let go", &Monkey::letGo, 10},
        {"draw", &Monkey::draw, 1},
    };
    const auto addWeight = [](int sum, const Habit& habit) { return sum + habit.weight; };
    // The weights add up to 226, so a control is clicked in 60 of 226 draws, about 27 percent.
    int lot = random.integer(0, std::accumulate(std::begin(habits), std::end(habits), 0, addWeight));
    // Subtracts the weights in turn until the lot falls below zero. A lot of 70 becomes 10 after
    // "click a control" and -5 after "tap a control", which is chosen.
    const Habit& habit = *std::ranges::find_if(habits, [&](const Habit& each) { return (lot -= each.weight) < 0; });
    // Logged before acting, so that the last line names the habit if the game crashes in it.
    Log::info("Monkey at {:.2f} s in {}: {}", Clock::now(), Scenes::activeName(), habit.name);
    (this->*habit.act)();
}

// Undoes what other habits leave behind. The sets are emptied as they are read, so a key or finger
// released here counts as free afterwards.
void Monkey::letGo() {
    for (const Key key : std::exchange(heldKeys, {})) driver.up(key);
    for (const int finger : std::exchange(fingers, {})) driver.touch(finger, Touch::Phase::Ended, anyPoint());
    for (int axis = 0; axis < int(PadAxis::Count); ++axis) driver.tilt(PadAxis(axis), 0);
    driver.setFocus(true);
    if (any(lessThan(Screen::size(), smallestUsable))) driver.resize(smallestUsable);
}

/// Now and then a little outside the window, where a drag can end.
Vec2 Monkey::anyPoint() {
    // Reaches 2 percent past each edge: in a window 800 wide, x runs from -16 to 816.
    return Vec2{Screen::size()} * Vec2{random.range(-0.02f, 1.02f), random.range(-0.02f, 1.02f)};
}

// Falls back to any point when no control can be reached, so callers get a position even on an
// empty screen.
Vec2 Monkey::anyControl() {
    std::vector<Ui::Control> controls = Ui::controls();
    std::erase_if(controls, [](const Ui::Control& control) { return !control.isReachable; });
    if (controls.empty()) return anyPoint();
    const Ui::Control& control = random.pick(controls);
    Log::info("Monkey chooses \"{}\" \"{}\" \"{}\"", control.caption, control.tooltip, control.name);
    return control.point;
}

// The chances apply one after another: 60 percent for a bound key, 6 for Escape, and 17 each for
// the pad and for the range from A to the keypad. Keys listed twice or more in `boundKeys`, such
// as W and the left button, come up more often.
Key Monkey::anyKey() {
    if (random.chance(0.6f)) return random.pick(boundKeys);
    if (random.chance(0.15f)) return Key::Escape;
    if (random.chance(0.5f)) return Key(random.integer(int(Key::PadSouth), int(Key::Count)));
    // The upper bound is excluded, so one is added to include KeypadPeriod. Both ranges rely on
    // the order of the keys in the enum.
    return Key(random.integer(int(Key::A), int(Key::KeypadPeriod) + 1));
}

void Monkey::clickControl() {
    // `playAWhile` may have left the pointer captured, and it has to be free to go to the chosen
    // control.
    driver.freePointer();
    driver.clickAt(anyControl());
}

void Monkey::tapControl() {
    driver.tap(anyControl());
}

/// With no pause for the first click to take effect.
void Monkey::doubleClick() {
    driver.freePointer();
    for (int click = 0; click < 2; ++click) {
        // Half of the second clicks go to a newly chosen control, so that two different ones are
        // hit in quick succession.
        if (click == 0 || random.chance(0.5f)) driver.moveMouse(anyControl());
        driver.down(Key::MouseLeft);
        driver.up(Key::MouseLeft);
    }
}

void Monkey::clickAnywhere() {
    driver.clickAt(anyPoint());
}

// Begins on a control and ends at any point, possibly outside the window, so the release may miss
// what was pressed.
void Monkey::dragMouse() {
    driver.moveMouse(anyControl());
    driver.down(Key::MouseLeft);
    for (int move = 0; move < 4; ++move) driver.moveMouse(anyPoint());
    driver.up(Key::MouseLeft);
}

void Monkey::pressKey() {
    const Key key = anyKey();
    driver.key(key, random.chance(0.3f) ? random.value() : 0);
}

void Monkey::holdKey() {
    // `insert` returns the key's place whether or not it was there, so a key already held is
    // pressed again without a release. It stays down until `letGo`.
    driver.down(*heldKeys.insert(anyKey()).first);
}

void Monkey::playAWhile() {
    driver.capturePointer();
    // Where the game does not let the pointer be captured, there is nothing to play.
    if (!Input::isPointerCaptured()) return;
    // One to nine moves, since the upper bound is excluded.
    for (int moves = random.integer(1, 10); moves > 0; --moves) {
        driver.look(random.inCircle() * Vec2{300, 120});
        const Key key = random.pick(boundKeys);
        driver.key(key, random.range(0, 0.6f));
    }
}

void Monkey::turnWheel() {
    // From -5 to 5, with 0 among them.
    driver.wheel(float(random.integer(-5, 6)));
}

void Monkey::typeText() {
    driver.type(random.pick(words));
}

void Monkey::moveFinger() {
    using enum Touch::Phase;
    const int finger = random.integer(0, 3);
    // A finger that was not yet down is inserted and begins a touch on a control. One already down
    // moves, or in 40 percent of cases lifts. This keeps each finger's events in an order that a
    // real screen could send.
    if (fingers.insert(finger).second) return driver.touch(finger, Began, anyControl());
    const bool isLifted = random.chance(0.4f);
    if (isLifted) fingers.erase(finger);
    driver.touch(finger, isLifted ? Ended : Moved, anyPoint());
}

void Monkey::swipe() {
    const Vec2 from = random.chance(0.5f) ? anyControl() : anyPoint(), to = anyPoint();
    driver.drag(from, to, random.value());
}

// The axis keeps its tilt until it is tilted anew or `letGo` centres it.
void Monkey::tiltStick() {
    const auto axis = PadAxis(random.integer(0, int(PadAxis::Count)));
    driver.tilt(axis, random.range(-1, 1));
}

void Monkey::resize() {
    driver.resize(random.pick(windowSizes));
}

void Monkey::loseFocus() {
    driver.setFocus(false);
    driver.wait(random.value());
    // In one case of five the window stays without focus, so that the next habits act on it in
    // that state.
    driver.setFocus(random.chance(0.8f));
}

void Monkey::dropFile() {
    using enum QdFilesType;
    constexpr QdFilesType types[] = {Locations, LocationsLVL, Template, LibirintPreset};
    const std::vector<Path> files = Files::list(QdFiles::getPath(random.pick(types), QdFileSubCateogory::Dft));
    // The data folder itself is dropped when there is no file, and in a fifth of the other cases,
    // to see how the game takes a folder.
    driver.dropFile(files.empty() || random.chance(0.2f) ? Host::dataFolder() : random.pick(files));
}

/// Another start on the same folder must never become a second writer: it hands its file over and ends, or ends
/// with a line that says why.
void Monkey::startSecondCopy() {
    // The program to start is looked for beside the running one, whose path Linux gives through
    // this link.
    const Path drive = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "taltrove-drive";
    if (!Files::isFile(drive)) fail(fmt::format("{} is missing", drive.native()));
    std::vector<std::string> words{drive.native(), "--data-dir", Host::dataFolder().native()};
    using enum QdFilesType;
    constexpr QdFilesType types[] = {Locations, LocationsLVL, Template, LibirintPreset};
    const std::vector<Path> files = Files::list(QdFiles::getPath(random.pick(types), QdFileSubCateogory::Dft));
    const bool handsOver = !files.empty() && random.chance(0.6f);
    if (handsOver) words.push_back(random.pick(files));

    const Run second = runBeside(driver, words);
    // Exit code 0 means that the running copy took the file. Without a file there is nothing to
    // hand over, so the second copy must end with 1 and a single line that names the data folder.
    if (handsOver && second.exitCode != 0)
        fail(fmt::format("a second copy did not hand its file over ({}): {}", second.exitCode, second.errors));
    // In whatever language the monkey plays.
    const bool saysOneLine = std::ranges::count(second.errors, '\n') == 1 &&
                             second.errors.find(Host::dataFolder().native()) != std::string::npos;
    if (!handsOver && (second.exitCode != 1 || !saysOneLine))
        fail(fmt::format("a second copy without a file ended with {} and said: {}", second.exitCode, second.errors));
}

namespace {

/// A start of the game on the same folder with a file, which runs while this copy goes on.
struct Handing {
    std::string file;
    // Set back to -1 once the process has ended and been waited for.
    pid_t id = -1;
    int errors = -1;
    int exitCode = -1;
    std::string said;
};

void spawnHanding(Handing& start, const std::string& drive) {
    const Spawned spawned = spawnWithErrors({drive, "--data-dir", Host::dataFolder().native(), start.file});
    start.id = spawned.id;
    start.errors = spawned.errors;
}

/// The files waiting in the queue, which stays as it was.
std::vector<std::string> waitingFiles() {
    const auto& waiting = SingleCopy::queue().waiting();
    return {waiting.begin(), waiting.end()};
}

}  // namespace

/// Files opened together start one process each, at the same moment: every file that a start was told is taken must
/// be offered or wait its turn, and every other start must say that its file was not taken.
void Monkey::handOverSeveral() {
    const Path drive = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "taltrove-drive";
    const Path inbox = Host::dataFolder() / "inbox";
    if (!Files::createFolders(inbox)) return;
    // Two to four starts.
    std::vector<Handing> starts(std::size_t(random.integer(2, 5)));
    for (Handing& start : starts) {
        // Names at the limit of what the game accepts, some of them with letters of two bytes.
        const std::size_t length = std::size_t(random.integer(190, 200));
        // The frame number is the same for all the starts of one call, so it is the random letters
        // below that tell their names apart.
        std::string name = fmt::format("Terrain01~{}{} ", random.chance(0.5f) ? "Дом " : "", Clock::frame());
        // Sizes count bytes, and "Дом " takes seven. The ending takes twelve, so for a length of
        // 190 the name is filled up to 178.
        while (name.size() + std::string_view{"~.kvsavlocat"}.size() < length)
            name += char('a' + random.integer(0, 25));
        const Path file = inbox / (name + "~.kvsavlocat");
        if (!Files::write(file, "\nversion=12\nTerrain_name=Terrain01\n")) return;
        start.file = file.native();
    }
    // All the files are written beforehand, so the processes start in close succession and compete
    // for the running copy.
    for (Handing& start : starts) spawnHanding(start, drive.native());

    std::set<std::string> offered;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (std::size_t running = starts.size(); running > 0;) {
        if (std::chrono::steady_clock::now() > giveUp) {
            for (Handing& start : starts)
                if (start.id > 0) kill(start.id, SIGKILL);
            fail("starts that hand files over did not end");
        }
        driver.frame();
        // Sampled in each frame, because a later file replaces the earlier one here. The set
        // absorbs the repeats.
        offered.insert(QdReciveMenuUI::ReciveUri);  // set as a file is taken, before its screen opens
        for (Handing& start : starts) {
            int status = 0;
            // For `waitpid`, an id of -1 would mean any child, so starts that have already ended
            // are passed over first.
            if (start.id <= 0 || waitpid(start.id, &status, WNOHANG) != start.id) continue;
            start.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            start.id = -1;
            --running;
        }
    }
    // A file may be accepted and not yet shown. Those still in the queue complete the set, and
    // with all the starts ended no more can arrive from them.
    for (const std::string& file : waitingFiles()) offered.insert(file);
    for (Handing& start : starts) {
        char buffer[512];
        for (ssize_t got; (got = read(start.errors, buffer, sizeof buffer)) > 0;)
            start.said.append(buffer, std::size_t(got));
        close(start.errors);
        const bool isOffered = offered.contains(start.file);
        // The exit code is the promise to the user. After 0 the file must be offered or waiting.
        // After anything else it must be neither, and the message must name it, so that the user
        // knows which file was left out.
        if (start.exitCode == 0 && !isOffered)
            fail(fmt::format("a start was told that {} was taken, and it is neither offered nor waiting", start.file));
        if (start.exitCode != 0 && isOffered)
            fail(fmt::format("a start was told no ({}), and its file is offered all the same: {}", start.exitCode,
                             start.said));
        if (start.exitCode != 0 && start.said.find(start.file) == std::string::npos)
            fail(
                fmt::format("a start whose file was not taken ended with {} and said: {}", start.exitCode, start.said));
    }
}

namespace {

/// Waits for a process to end, for up to `seconds`; its exit code, or -1 when it was killed or did not end in time.
int exitOf(pid_t child, int seconds) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > giveUp) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return -1;
        }
        // Sleeps instead of drawing frames, for these processes work on another data folder and
        // need no answer from this copy.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// The files that a copy said it offered, in turn.
std::vector<std::string> offeredBy(const Path& said) {
    const std::string text = Files::read(said).value_or("");
    const std::string_view mark = "receive URI: '";
    std::vector<std::string> files;
    // Relies on the wording of the game's log. The line "receive URI: '/a/b.kvsavlocat'" yields
    // "/a/b.kvsavlocat". The end is a quote followed by a line break, so an apostrophe inside a
    // name does not cut it off. Repeats are kept, so that a file offered twice shows.
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
        at += mark.size();
        const std::size_t end = text.find("'\n", at);
        files.push_back(text.substr(at, end - at));
    }
    return files;
}

}  // namespace

/// A copy of the game on a data folder of its own takes files while a level is open, where they wait, and then ends
/// before the player leaves the level: killed, or quitting. The next copy on the folder must offer each file whose
/// start was told yes, once and in the order told, and none whose start was told no.
void Monkey::endACopyWhileFilesWait() {
    const Path drive = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "taltrove-drive";
    // Beside this game's data folder, so that the copies don't hand their files to the game that
    // the monkey is playing. The inbox lies next to it, not within.
    const Path folder = Host::dataFolder().parent_path() / fmt::format("ending-{}", Clock::frame());
    const Path inbox = folder.native() + "-inbox";
    if (!Files::createFolders(inbox)) return;
    const bool isKilled = random.chance(0.5f);
    Streams copyStreams;
    copyStreams.input = inbox / "script";
    copyStreams.errors = inbox / "copy.txt";
    // A copy that is to be killed gets no "close", while the other quits by its own script.
    if (!Files::write(copyStreams.input, isKilled ? "level 1\nserve 30\n" : "level 1\nserve 6\nclose\n")) return;
    // In English, whatever language this one plays in, for the script to find "Game - levels".
    const std::vector<std::string> english{"LC_ALL=C.UTF-8", "LANG=C.UTF-8"};
    const std::optional<pid_t> copy =
        spawn({drive.native(), "--verbose", "--data-dir", folder.native()}, copyStreams, english);
    if (!copy) fail("a copy of the game could not be started");
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Files must not arrive before the level is open, or they would be offered at once and not
    // wait. The log is read anew every 20 milliseconds until it names the scene, which takes
    // "--verbose".
    while (Files::read(copyStreams.errors).value_or("").find("Opening the scene \"Terrain01\"") == std::string::npos) {
        if (std::chrono::steady_clock::now() > giveUp) {
            kill(*copy, SIGKILL);
            waitpid(*copy, nullptr, 0);
            const std::string said = Files::read(copyStreams.errors).value_or("");
            fail(fmt::format("a copy of the game did not open level 1; it said: {}",
                             said.substr(said.size() > 2000 ? said.size() - 2000 : 0)));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::vector<std::string> toldYes, toldNo;
    // Counts down, so the names run against the order of arrival, and a next copy that sorted them
    // by name would be found out. Each start is waited for before the following one, which makes
    // the order in `toldYes` the order in which the files were taken.
    for (int i = random.integer(1, 4); i > 0; --i) {
        const Path file = inbox / fmt::format("Terrain01~Kept {}~.kvsavlocat", i);
        if (!Files::write(file, "\nversion=12\nTerrain_name=Terrain01\n")) break;
        Streams streams;
        streams.errors = inbox / "start.txt";
        const std::optional<pid_t> start =
            spawn({drive.native(), "--data-dir", folder.native(), file.native()}, streams);
        if (!start) fail("a start could not be started");
        (exitOf(*start, 40) == 0 ? toldYes : toldNo).push_back(file.native());
    }
    if (isKilled) kill(*copy, SIGKILL);
    // Waits for the end in both cases, whether killed or quitting, because the next copy must not
    // find this one still on the folder.
    exitOf(*copy, 60);

    Streams nextStreams;
    nextStreams.input = inbox / "next-script";
    nextStreams.errors = inbox / "next.txt";
    std::string script;
    // Each offer has to be closed with Escape before the next can show. The final wait leaves time
    // for a file too many to turn up in the log.
    for (std::size_t i = 0; i < toldYes.size(); ++i) script += "await ReciveMenu 30\nkey Escape\n";
    if (!Files::write(nextStreams.input, script + "wait 1\n")) return;
    const std::optional<pid_t> next =
        spawn({drive.native(), "--verbose", "--data-dir", folder.native()}, nextStreams, english);
    if (!next) fail("a copy of the game could not be started");
    const int nextExit = exitOf(*next, 120);
    const std::vector<std::string> offered = offeredBy(nextStreams.errors);
    // Comparing the lists in order catches a file that is lost, repeated, swapped or offered after
    // a no.
    if (offered != toldYes)
        fail(
            fmt::format("{} starts were told yes and {} no by a copy that was then {}; the next copy offered {} of "
                        "them ({}), and ended with {}",
                        toldYes.size(), toldNo.size(), isKilled ? "killed" : "closed", offered.size(),
                        fmt::join(offered, ", "), nextExit));
    // Errors are ignored, for a folder that stays behind says nothing about the game.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::remove_all(inbox, ignored);
}

/// A player may link a folder elsewhere. The game may save there, but never delete there.
void Monkey::plantLink() {
    // Named as a location of the player's, or as one that may come
    constexpr QdFilesType types[] = {QdFilesType::Locations, QdFilesType::LocationsLVL};
    const QdFilesType type = random.pick(types);
    const std::vector<Path> locations = Files::list(QdFiles::getPath(type, QdFileSubCateogory::User));
    // The name of an existing location puts the link where that location's saves belong, and
    // otherwise the name is one that the player may still choose.
    const std::string name = locations.empty() ? "New place" : QdFile(random.pick(locations), type).name;
    std::error_code ignored;
    if (random.chance(0.5f)) {
        // Half of the links lead to the whole outside folder, the others to a single file in it. A
        // name already in use makes the linking fail, and that is ignored.
        const Path place = Host::dataFolder() / random.pick(linkPlaces);
        if (Files::createFolders(place)) std::filesystem::create_directory_symlink(outside, place / name, ignored);
    } else {
        const Path saves = QdFiles::getPath(QdFilesType::SaveGame, type, QdFileSubCateogory::User, name);
        const auto& [file, content] = random.pick(outsideFiles);
        if (Files::createFolders(saves)) std::filesystem::create_symlink(outside / file, Path(saves) / file, ignored);
    }
}

// Has to run before the first link is planted, since `checkOutside` compares against what is
// written here.
void Monkey::furnishOutside(const Path& outside) {
    Files::createFolders(outside);
    for (const auto& [file, content] : outsideFiles)
        if (!plant(outside / file, content)) fail("the folder beside the data folder could not be furnished");
}

void Monkey::checkOutside(const Path& outside) {
    // A deleted file differs from its content just as a changed one does, so both are findings.
    // Additional files are merely logged.
    for (const auto& [file, content] : outsideFiles)
        if (Files::read(outside / file) != content)
            fail(fmt::format("{} beside the data folder was changed by way of a link", file));
    if (Files::list(outside).size() != std::size(outsideFiles))
        Log::info("The game saved into a linked folder, as it may");
}

void Monkey::idle() {
    driver.wait(random.range(0, 5));
}

void Monkey::draw() {
    // The picture itself is dropped, for it is the drawing that is put to the test.
    driver.engine.screenshot();
}

}  // namespace taltrove::stress
