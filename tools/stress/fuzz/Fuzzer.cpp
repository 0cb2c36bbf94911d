/*
 * Runs a fuzzing round against one reader, or replays a single file. A round first reads the
 * reader's samples to record the branches they take, then loops: mutate a parent, read the result,
 * perhaps play it, and keep it when it took a new branch. Each input is written to the evidence
 * file before it is read, so a process that dies leaves the culprit on disk; a round that ends
 * normally removes the file.
 */
#include "stress/fuzz/Fuzzer.h"

#include <fmt/format.h>

#include <algorithm>

#include "sanitize/Coverage.h"
#include "stress/Disk.h"
#include "stress/Watch.h"
#include "stress/fuzz/Mutator.h"
#include "stress/fuzz/Reader.h"

namespace taltrove::stress {
namespace {

class Fuzzer {
public:
    Fuzzer(Reader& reader, const Round& round, Path evidence)
        : reader(reader), round(round), evidence(std::move(evidence)), random(round.seed) {}

    void run() {
        // Samples are made before prepare(), since making them can open other scenes, and
        // prepare() must have the last word.
        corpus = acceptedCorpus = reader.samples();
        reader.prepare();
        // The samples' own branches must be in `seen` first, or early mutants would count as novel
        // merely for repeating them.
        for (const std::string& sample : corpus) read(sample);

        Mutator mutator{corpus, random};
        for (; !round.isOverAfter(inputs); ++inputs) {
            std::string input = mutator.mutated(anyParent());
            const auto [isAccepted, isNovel] = read(input);
            if (isAccepted && isTimeToPlay()) play(input);
            // Copied before the next line moves `input` away.
            if (isNovel && isAccepted) acceptedCorpus.push_back(input);
            if (isNovel) corpus.push_back(std::move(input));
        }
        fmt::print("{}: {} inputs read, {} of them played; {} kept, which take {} branches\n", evidence.stem().native(),
                   inputs, plays, corpus.size(), coverage::size - std::ranges::count(seen, 0));
    }

private:
    struct Outcome {
        bool isAccepted, isNovel;
    };

    /// Mostly one that the game accepts; and the shorter of two, which is quicker and whose damage is denser.
    const std::string& anyParent() {
        const auto& parents = random.chance(0.85f) ? acceptedCorpus : corpus;
        const std::string &first = random.pick(parents), &second = random.pick(parents);
        return first.size() < second.size() ? first : second;
    }

    /// Often in a short round, and ever more rarely in a long one.
    bool isTimeToPlay() const { return round.playsAll || plays * plays < inputs; }

    Outcome read(const std::string& input) {
        const Watch watch;
        plant(evidence, input);
        coverage::reset();
        const bool isAccepted = reader.read(input);
        return {isAccepted, coverage::mergeInto(seen)};
    }

    void play(const std::string& input) {
        const Watch watch;
        reader.play(input);
        // Playing leaves other scenes open, so the reader needs its own again before the next
        // read.
        reader.prepare();
        ++plays;
    }

    Reader& reader;
    const Round& round;
    const Path evidence;
    Random random;
    std::vector<std::string> corpus, acceptedCorpus;
    coverage::Record seen{};
    int inputs = 0;
    std::int64_t plays = 0;
};

void replay(Reader& reader, const Path& file) {
    const std::string input = Files::read(file).value_or("");
    reader.prepare();
    const Watch watch;
    if (reader.read(input)) reader.play(input);
}

}  // namespace

void fuzz(const std::string& readerName, const Options& options, const Round& round, const Path& onlyInput) {
    const Path evidence = fmt::format("fuzz-{}-{}{}.input", readerName, round.seed, round.playsAll ? "-played" : "");
    Disk::skipFlushes();
    {
        Session session{options};
        const std::unique_ptr<Reader> reader = Reader::make(readerName, session);
        session.game.engine.startGraphics();  // the driver makes a folder for its cache
        const Disk::Fence fence{options.dataFolder};
        // Leaves before the removal below, so replaying a kept evidence file does not delete it.
        if (!onlyInput.empty()) return replay(*reader, onlyInput);
        Fuzzer{*reader, round, evidence}.run();
    }
    // Reader and session are already destroyed here, so a crash while they shut down still leaves
    // the input behind.
    Files::remove(evidence);
}

}  // namespace taltrove::stress
