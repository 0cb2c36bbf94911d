// The three parts of a location file: the header that lists show, the text with the objects, and the binary tail.

#include <fmt/format.h>

#include "content/objects/Catalogue.h"
#include "engine/scene/Scenes.h"
#include "engine/terrain/Terrain.h"
#include "location/QdItem.h"
#include "location/QdTerrainIO.h"
#include "menus/QdFilesSelectUI.h"
#include "play/QdRule.h"
#include "stress/fuzz/Reader.h"
#include "stress/fuzz/Samples.h"

namespace taltrove::stress {
namespace {

using enum QdGlbOptions::QdGameType;

/// Loads file after file into one open scene, and plays a file in scenes of its own.
class SceneReader : public Reader {
public:
    SceneReader(Session& session, std::string terrain) : Reader(session), terrain(std::move(terrain)) {}

    void prepare() override { session.openNew(terrain, Editor); }

    // Clears even after a refusal, because a file can fail halfway and leave objects that would
    // pile up under the next input.
    bool read(const std::string& input) override {
        const bool isLoaded = load(input);
        clear();
        return isLoaded;
    }

    // The same input is opened twice, as a saved game for one player and as a location in the
    // editor. The text from savedScene() is dropped; the call is there to run the saving code on
    // whatever the input left in the scene.
    void play(const std::string& input) override {
        for (const auto gameType : {OnePlayer, Editor}) {
            const auto type = gameType == Editor ? QdFilesType::Locations : QdFilesType::SaveGame;
            session.openFile(plantFile(terrain, type, input), gameType);
            playBriefly(driver);
            savedScene();
        }
    }

protected:
    bool load(const std::string& input) {
        // The loader gets a null argument, so the input reaches it through this static, which must
        // be set first.
        QdGlbOptions::curSaveFile = plantFile(terrain, QdFilesType::SaveGame, input);
        return bool(QdTerrainIO::LoadTerrain(nullptr));
    }

    /// The objects live through the one frame that ends with their destruction.
    void clear() {
        // Inactive objects are searched too, since a loaded file may hold some and they would
        // otherwise survive into the next input.
        for (QdItem* item : Scenes::findComponents<QdItem>(Search::IncludeInactive)) item->object().destroy();
        driver.frame();
    }

    const std::string terrain;
};

class LocationReader : public SceneReader {
public:
    explicit LocationReader(Session& session) : SceneReader(session, "Terrain01") {}

    std::vector<std::string> samples() override {
        // The game sample is repeated so that random picks land on it often despite the many
        // chains. With 100 catalogue keys there would be 20 chains of five, one deep chain and 30
        // copies of the game, so well over half of the picks would give the game.
        constexpr std::size_t objectsPerSample = 5, gameSamples = 30, deepChain = 200;
        startSampleGame(session);
        std::vector<std::string> all(gameSamples, savedScene());

        // Replaces the sample game with an empty editor scene, so that the chains are saved
        // without the game's objects.
        prepare();
        const std::vector<std::string> keys = content::Catalogue::objectKeys();
        // The last group may be shorter: 12 keys give groups of 5, 5 and 2.
        for (std::size_t first = 0; first < keys.size(); first += objectsPerSample)
            all.push_back(chainOf(std::span{keys}.subspan(first, std::min(objectsPerSample, keys.size() - first))));
        all.push_back(chainOf(std::vector<std::string>(deepChain, "QdiCaruselCub")));
        return all;
    }

private:
    /// A location in which each of these objects hangs on the one before.
    std::string chainOf(std::span<const std::string> keys) {
        const Vec3 start = Scenes::findWithTag("Player")->transform().position();
        Transform* last = nullptr;
        for (const std::string& key : keys) {
            // Each object stands half a unit up and one unit forward from the one before; the
            // third is at the start plus (0, 1.5, 3).
            const Vec3 at = (last ? last->position() : start) + Vec3{0, 0.5f, 1};
            const std::string record =
                fmt::format("{}~0~{}~{}~{}~0~0~0~1~1~1~0", content::Catalogue::pathOf(key), at.x, at.y, at.z);
            Transform& placed = QdTerrainIO::GObjFromSaveString(0, record)->transform();
            // The first object has no parent; from the second on, each hangs one level deeper.
            if (last) placed.setParent(last);
            last = &placed;
        }
        driver.frame();
        const std::string saved = savedScene();
        clear();
        return saved;
    }
};

class TailReader : public SceneReader {
public:
    explicit TailReader(Session& session) : SceneReader(session, "Terrain_m1") {}

    std::vector<std::string> samples() override {
        prepare();
        std::vector<std::string> all;
        // Each pass swaps the terrain's data for a coarse grid and saves the scene. Size and
        // layers carry over, so the second pass can start from the data that the first one left.
        // The second argument is one more than the cell count, 17 for 16 cells.
        for (const int cells : {16, 32}) {
            Terrain& land = *Terrain::active();
            auto coarse = std::make_shared<TerrainData>(land.data->size(), cells + 1, cells);
            coarse->layers = land.data->layers;
            land.data = coarse;
            all.push_back(savedScene());
        }
        return all;
    }

    // Skips clear(), and with it a whole frame, when the load is refused.
    bool read(const std::string& input) override {
        const bool isLoaded = load(input);
        if (isLoaded) clear();
        return isLoaded;
    }
};

class HeaderReader : public Reader {
public:
    using Reader::Reader;

    std::vector<std::string> samples() override {
        startSampleGame(session);
        const std::string saved = savedScene();
        // Keeps just what stands before the player's position. Should that key be absent, find()
        // gives npos and the whole text is kept.
        return {saved.substr(0, saved.find("PlayerPositionX"))};
    }

    // Nothing to open, for read() works on the file object alone.
    void prepare() override {}

    // Results of the calls are dropped except the flag at the end; they run so that the fuzzed
    // fields pass through the code that lists use. Comparing the file with itself needs no second
    // file.
    bool read(const std::string& input) override {
        file = plantFile("Terrain01", QdFilesType::Locations, input);
        file->loadInfo();
        file->getInfo();
        file->CompareTo(file.get());
        // The rule is a pointer that can be null after loading.
        if (file->curRule) file->curRule->ToString();
        return file->isLoadInfo;
    }

    // Ignores its argument and uses the `file` that the latest read() stored, so it must follow
    // the read of the same input.
    void play(const std::string&) override {
        QdGlbOptions::curGameType = OnePlayer;
        QdFilesSelectUI::selectFileType = QdFilesType::Locations;
        session.open("QdFilesSelect");
        driver.settle();
        driver.click("My");

        // The scenes below take no file as an argument, so it is set in this static before they
        // open.
        QdGlbOptions::baseLocationFile = file;
        for (const char* scene : {"QdSavaSelect", "QdRuleEditor"}) {
            session.open(scene);
            driver.settle();
        }
    }

private:
    std::shared_ptr<QdFile> file;
};

}  // namespace

std::unique_ptr<Reader> makeLocationReader(Session& session) {
    return std::make_unique<LocationReader>(session);
}

std::unique_ptr<Reader> makeTailReader(Session& session) {
    return std::make_unique<TailReader>(session);
}

std::unique_ptr<Reader> makeHeaderReader(Session& session) {
    return std::make_unique<HeaderReader>(session);
}

}  // namespace taltrove::stress
