/*
 * Parses the command line and starts one of three kinds of round: fuzzing, interrupted saves or
 * random play. The first two work in a data folder inside a scratch folder.
 */
#include <CLI/CLI.hpp>

#include "drive/ScratchFolder.h"
#include "engine/host/Host.h"
#include "stress/InterruptedSaves.h"
#include "stress/MonkeyRound.h"
#include "stress/fuzz/Fuzzer.h"
#include "stress/fuzz/Reader.h"

int main(int argc, char** argv) {
    using namespace taltrove;
    using namespace taltrove::stress;

    Round round;
    Options options{.size = {800, 480}, .framesPerSecond = 25};
    std::string reader;
    Path input;

    CLI::App app{"Tries to break Taltrove; see docs/robustness.md.", "taltrove-stress"};
    // Exactly one subcommand is needed. Fallthrough lets the common options also stand after it,
    // as in "fuzz maze --seed 7".
    app.require_subcommand(1)->fallthrough();
    app.add_option("--seed", round.seed, "The same seed gives the same round");
    app.add_option("--count", round.count, "Inputs, interrupted saves of each kind, or game minutes");
    app.add_option("--seconds", round.mostSeconds, "Stop early after this long");
    app.add_flag("--verbose", options.isVerbose, "Print the game's diagnostics");
    CLI::App* fuzzing = app.add_subcommand("fuzz", "Feed mutated files to one of the readers");
    // Names are checked here, so Reader::make() gets only names that it knows.
    fuzzing->add_option("READER", reader)->required()->check(CLI::IsMember(Reader::names()));
    fuzzing->add_option("INPUT", input, "Replay this input only")->check(CLI::ExistingFile);
    fuzzing->add_flag("--play-all", round.playsAll, "Play every input that is accepted: far slower, and deeper");
    CLI::App* saving = app.add_subcommand("saves", "Kill the game or fill the disk while it saves");
    app.add_subcommand("monkey", "Play with random input");
    CLI11_PARSE(app, argc, argv);

    Host::interceptLaunches(true);
    // With one subcommand required, neither of the other two means "monkey".
    if (!*fuzzing && !*saving) return letMonkeysPlay(options, round) ? 0 : 1;

    setenv("LC_ALL", "en", true);
    // Lives until main() returns, and so outlasts the round that uses it.
    const ScratchFolder scratch;
    options.dataFolder = scratch.path / "data";
    if (*saving)
        interruptSaves(options, round);
    else
        fuzz(reader, options, round, input);
}
