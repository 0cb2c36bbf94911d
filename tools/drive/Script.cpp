/*
 * Carries out one line of a script. `Arguments` splits it into words, the first of which picks a
 * function from the command table; that function takes the remaining words from the front, one
 * after another, and calls the driver or a bot. Whatever goes wrong, from a missing word to a
 * failed expectation, is thrown as a `DriveFailure` for the caller to report. Since taking a word
 * uses it up, the order in which a command reads its arguments is the order in which the script
 * must give them.
 */
#include "drive/Script.h"

#include "drive/Bot.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>

#include "engine/host/Text.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"

namespace taltrove {
namespace {

using Command = void (*)(Driver&, Arguments&);

void pressKey(Driver& driver, Arguments& args) {
    // Read in a statement of its own, because C++ doesn't fix the order in which the arguments of
    // a call are evaluated, and the duration might be taken first.
    const Key key = args.key();
    driver.key(key, args.numberOr(0));
}

float firstCoordinate(const std::string& word) {
    if (const auto x = text::toFloat(word)) return *x;
    throw DriveFailure{"expected a name or a point"};
}

void tap(Driver& driver, Arguments& args) {
    const std::string first = args.text();
    // One word is a control's name and two are a point. A name of several words therefore needs
    // quotes, or its first word is taken for a coordinate and fails.
    if (args.isEmpty()) return driver.tap(first);
    driver.tap(Vec2{firstCoordinate(first), args.number()});
}

void drag(Driver& driver, Arguments& args) {
    // Declarations in one statement are evaluated from left to right, so the start is read before
    // the end.
    const Vec2 from = args.point(), to = args.point();
    driver.drag(from, to, args.number());
}

void finger(Driver& driver, Arguments& args) {
    constexpr Touch::Phase phases[] = {Touch::Phase::Began, Touch::Phase::Moved, Touch::Phase::Ended};
    const int number = roundToInt(args.number());
    // `oneOf` returns the position of the word, so both lists must keep the same order: "move" is
    // 1, which is `Moved`.
    const Touch::Phase phase = phases[args.oneOf({"down", "move", "up"})];
    driver.touch(number, phase, args.point());
}

void stick(Driver& driver, Arguments& args) {
    // "left" is 0 and so false, "right" is 1 and so true.
    const bool isRight = args.oneOf({"left", "right"});
    const Vec2 tilt = args.point();
    driver.tilt(isRight ? PadAxis::RightX : PadAxis::LeftX, tilt.x);
    // Each axis is an event with a frame of its own, so the vertical tilt arrives a frame after
    // the horizontal.
    driver.tilt(isRight ? PadAxis::RightY : PadAxis::LeftY, tilt.y);
}

/// An object's name, or three coordinates.
void aim(Driver& driver, Arguments& args) {
    const std::string first = args.text();
    if (args.isEmpty()) return driver.aimAt(driver.findObject(first));
    // The first word is x; the point that follows supplies y and z.
    driver.aimAt(Vec3{firstCoordinate(first), args.point()});
}

/// Up to an object, or to the point with that x and z.
void walk(Driver& driver, Arguments& args) {
    // Stops short of an object's middle, which the player may be unable to enter.
    constexpr float withinReach = 1.5f;
    const std::string first = args.text();
    if (args.isEmpty()) return driver.walkTo(driver.findObject(first).transform().position(), withinReach);
    // The height of 0 has no effect, as `walkTo` measures on the level.
    driver.walkTo({firstCoordinate(first), 0, args.number()});
}

void win(Driver& driver, Arguments&) {
    const Bot::Record record = Bot{driver}.win();
    fmt::print("won with {} points and {} shots in {:.0f} s\n", record.score, record.shots, record.seconds);
}

void expectAbsent(Driver& driver, Arguments& args) {
    const std::string unwanted = args.text();
    if (driver.sees(unwanted)) throw DriveFailure{fmt::format("a visible text contains \"{}\"", unwanted)};
}

void scene(Driver&, Arguments& args) {
    // Without a name this prints the scene; with one it checks it.
    if (args.isEmpty()) return fmt::print("{}\n", Scenes::activeName());
    if (args.text() != Scenes::activeName())
        throw DriveFailure{fmt::format("the scene is \"{}\"", Scenes::activeName())};
}

/// Draws frames for `seconds` of real time, or until `isDone`: what other processes do, such as starts that hand files
/// over, takes real time, of which the game's clock knows nothing. True when it was done in time.
bool framesInRealTime(Driver& driver, double seconds, const std::function<bool()>& isDone) {
    using Clock = std::chrono::steady_clock;
    const auto giveUp = Clock::now() + std::chrono::duration<double>(seconds);
    // Tested before the clock, so a condition that holds already succeeds even with no time given.
    while (!isDone()) {
        if (Clock::now() > giveUp) return false;
        driver.frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // leaves those processes the processor
    }
    return true;
}

/// Draws frames until that scene is open, for up to as many seconds of real time as the number says (30).
void awaitScene(Driver& driver, Arguments& args) {
    const std::string name = args.text();
    if (!framesInRealTime(driver, args.isEmpty() ? 30 : args.number(), [&] { return Scenes::activeName() == name; }))
        throw DriveFailure{fmt::format("the scene is still \"{}\"", Scenes::activeName())};
    driver.settle();
}

void printControls(Driver&, Arguments&) {
    for (const Ui::Control& control : Ui::controls())
        if (control.isReachable)
            fmt::print("{:.0f} {:.0f} caption \"{}\" tool tip \"{}\" name \"{}\"\n", control.point.x, control.point.y,
                       control.caption, control.tooltip, control.name);
}

// The functions take their own arguments and needn't check for surplus ones, as `runScriptLine`
// does so afterwards. Those that read several values are written out above, where the order of
// reading can be kept.
const std::map<std::string, Command, std::less<>> commands = {
    {"click", [](Driver& driver, Arguments& args) { driver.click(args.text()); }},
    {"press", [](Driver& driver, Arguments& args) { driver.press(args.text()); }},
    {"mouse", [](Driver& driver, Arguments& args) { driver.moveMouse(args.point()); }},
    {"look", [](Driver& driver, Arguments& args) { driver.look(args.point()); }},
    {"wheel", [](Driver& driver, Arguments& args) { driver.wheel(args.number()); }},
    {"capture", [](Driver& driver, Arguments&) { driver.capturePointer(); }},
    {"key", pressKey},
    {"down", [](Driver& driver, Arguments& args) { driver.down(args.key()); }},
    {"up", [](Driver& driver, Arguments& args) { driver.up(args.key()); }},
    {"type", [](Driver& driver, Arguments& args) { driver.type(args.text()); }},
    {"stick", stick},
    {"tap", tap},
    {"drag", drag},
    {"finger", finger},

    {"aim", aim},
    {"shoot", [](Driver& driver, Arguments& args) { driver.shoot(driver.findObject(args.text())); }},
    {"walk", walk},
    {"level", [](Driver& driver, Arguments& args) { Bot{driver}.openLevel(roundToInt(args.number())); }},
    {"location", [](Driver& driver, Arguments& args) { Bot{driver}.openLocation(args.text()); }},
    {"route", [](Driver& driver, Arguments& args) { Bot{driver}.followWalkthrough(roundToInt(args.number())); }},
    {"win", win},

    {"drop", [](Driver& driver, Arguments& args) { driver.dropFile(args.text()); }},
    {"focus",
     [](Driver& driver, Arguments& args) {
         // The order matters: "off" is 0 and becomes false, "on" is 1 and becomes true.
         driver.setFocus(args.oneOf({"off", "on"}));
     }},
    {"resize", [](Driver& driver, Arguments& args) { driver.resize(args.point()); }},
    {"close", [](Driver& driver, Arguments&) { driver.closeWindow(); }},
    {"wait", [](Driver& driver, Arguments& args) { driver.wait(args.number()); }},

    {"expect", [](Driver& driver, Arguments& args) { driver.expect(args.text()); }},
    {"absent", expectAbsent},
    {"texts", [](Driver& driver, Arguments&) { fmt::print("{}\n", fmt::join(driver.texts(), "\n")); }},
    {"controls", printControls},
    {"scene", scene},
    {"await", awaitScene},
    {"serve", [](Driver& driver, Arguments& args) { framesInRealTime(driver, args.number(), [] { return false; }); }},
    {"draw",
     [](Driver& driver, Arguments& args) {
         driver.drawsEveryFrame = args.oneOf({"off", "on"});
     }},
    {"shot", [](Driver& driver, Arguments& args) { driver.shot(args.text()); }},
};

}  // namespace

Arguments::Arguments(std::string_view line) {
    // A # begins a comment only where a word would start: a#b stays one word, and so does "#1" in
    // quotes.
    while (!(line = text::trimmed(line)).empty() && !line.starts_with('#')) {
        const bool isQuoted = line.starts_with('"');
        line.remove_prefix(isQuoted);
        // Without a closing quote the search gives npos, which the next line reports. An unquoted
        // word may run to the end of the line, so its end is limited to the size and can't be
        // npos.
        const std::size_t end = isQuoted ? line.find('"') : std::min(line.find_first_of(" \t"), line.size());
        if (end == line.npos) throw DriveFailure{"a quote is not closed"};
        words.emplace_back(line.substr(0, end));
        // Takes the closing quote along. For "a b" 5 the opening quote is gone already, the end is
        // 3, and 4 characters are removed, which leaves the 5.
        line.remove_prefix(end + isQuoted);
    }
}

std::string Arguments::text() {
    // The other readers get their words through here, so a missing argument fails in the same way
    // for a number, a point or a key.
    if (isEmpty()) throw DriveFailure{"an argument is missing"};
    return words[next++];
}

float Arguments::number() {
    const std::string word = text();
    if (const auto value = text::toFloat(word)) return *value;
    throw DriveFailure{fmt::format("\"{}\" is not a number", word)};
}

Vec2 Arguments::point() {
    // The braces matter: they guarantee evaluation from left to right, so x is read before y. With
    // parentheses the order would be open.
    return Vec2{number(), number()};
}

// A name of several words, such as Left Ctrl or Keypad 8, needs no quotes.
Key Arguments::key() {
    const std::string first = text();
    // Two words are tried first, or Left Ctrl would be looked up as Left. For A 0.5 there is no
    // such key, so A is taken alone and 0.5 remains as the duration. The second word is used up
    // only on a match.
    if (const auto twoWords = isEmpty() ? std::nullopt : keyNamed(first + " " + words[next])) {
        ++next;
        return *twoWords;
    }
    if (const auto oneWord = keyNamed(first)) return *oneWord;
    throw DriveFailure{fmt::format("there is no key \"{}\"", first)};
}

// Returns the position in the list, on which callers build, so reordering the choices changes
// their meaning.
int Arguments::oneOf(std::initializer_list<std::string_view> choices) {
    const auto found = std::ranges::find(choices, text());
    if (found == choices.end()) throw DriveFailure{fmt::format("expected one of: {}", fmt::join(choices, ", "))};
    return int(found - choices.begin());
}

void runScriptLine(Driver& driver, std::string_view line) {
    Arguments args{line};
    // Blank lines and comments leave no words and do nothing.
    if (args.isEmpty()) return;
    const auto command = commands.find(args.text());
    if (command == commands.end()) throw DriveFailure{"there is no such command"};
    command->second(driver, args);
    // Known only after the command has taken what it needs, so by then its action has been carried
    // out.
    if (!args.isEmpty()) throw DriveFailure{"there are too many arguments"};
    // Asked after each command, so that the failure is reported with the line during which the
    // step was skipped.
    if (Hooks::skippedSteps() > 0) throw DriveFailure{"the game had to skip a step; --verbose says which"};
}

}  // namespace taltrove
