/*
 * Feeds machine presets to each machine of the sample game. Preparing starts the game and collects
 * its machines; reading plants the input as every machine's preset file and applies it; playing
 * lets the machines run with what the latest read gave them.
 */
#include "engine/host/Host.h"
#include "engine/scene/Scenes.h"
#include "location/QdPreset.h"
#include "stress/fuzz/Reader.h"
#include "stress/fuzz/Samples.h"

namespace taltrove::stress {
namespace {

class PresetReader : public Reader {
public:
    // The packaged folder is remembered before the host is pointed at one inside the data folder;
    // samples() still reads from the remembered one.
    explicit PresetReader(Session& session) : Reader(session), packagedFolder(Host::packagedFolder()) {
        Host::setPackagedFolder(Host::dataFolder() / "packaged");
    }

    std::vector<std::string> samples() override {
        std::vector<std::string> all;
        for (const auto& entry : std::filesystem::recursive_directory_iterator{packagedFolder / "presets"})
            if (const auto content = Files::read(entry)) all.push_back(*content);
        // Directory order is unspecified; sorting keeps the corpus, and so the round of a given
        // seed, the same.
        std::ranges::sort(all);
        return all;
    }

    void prepare() override {
        startSampleGame(session);
        // The new game has new machines, so the old handles are dropped.
        machines.clear();
        for (QdPreset* machine : Scenes::findComponents<QdPreset>()) {
            Files::createFolders(Path{QdPreset::getFileName(machine->object(), number)}.parent_path());
            machines.push_back(machine);
        }
    }

    bool read(const std::string& input) override {
        for (const Handle<QdPreset>& machine : machines) {
            plant(QdPreset::getFileName(machine->object(), number), input);
            machine->usePreset(number);
            machine->getPresetAnnotation();
        }
        // Nothing here counts as a refusal, so every novel input also joins the accepted corpus.
        return true;
    }

    // Ignores its argument: the machines already carry the preset, provided that read() came just
    // before.
    void play(const std::string&) override {
        constexpr float usualDelay = 5;  // seconds before a preset turret first fires
        driver.wait(usualDelay);
        playBriefly(driver);
        savedScene();
    }

private:
    static constexpr int number = 1;

    const Path packagedFolder;
    std::vector<Handle<QdPreset>> machines;
};

}  // namespace

std::unique_ptr<Reader> makePresetReader(Session& session) {
    return std::make_unique<PresetReader>(session);
}

}  // namespace taltrove::stress
