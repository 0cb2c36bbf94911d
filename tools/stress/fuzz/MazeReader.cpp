/*
 * Feeds maze presets to the game as JSON text. Reading parses the text and saves the result once;
 * playing plants the same text as a preset file, opens it in the maze form, then has the editor
 * build the maze and plays in it for a moment.
 */
#include "editor/QdEditorGUI.h"
#include "editor/QdMenuEditorLabir.h"
#include "engine/scene/Scenes.h"
#include "location/QdFileLabirOptions.h"
#include "location/QdTerrainIO.h"
#include "stress/Watch.h"
#include "stress/fuzz/Reader.h"
#include "stress/fuzz/Samples.h"

namespace taltrove::stress {
namespace {

class MazeReader : public Reader {
public:
    using Reader::Reader;

    std::vector<std::string> samples() override {
        QdFileLabirOptions setup{QdTerrainIO::mazeTerrain};
        setup.name = "Maze";
        setup.LabirWidht = setup.LabirLeng = 3;
        return {setup.toJson()};
    }

    void prepare() override {}

    bool read(const std::string& input) override {
        const auto setup = QdFileLabirOptions::examine(input).made;  // as the maze form and the editor open it
        if (!setup) return false;
        // The name of the saved file can come from the input, so it is removed at once; otherwise
        // accepted inputs would litter the data folder.
        if (setup->Save()) Files::remove(setup->getFullFileName());
        return true;
    }

    void play(const std::string& input) override {
        constexpr float longestBuild = 2;  // seconds
        const auto file = plantFile(QdTerrainIO::mazeTerrain, QdFilesType::LibirintPreset, input);
        // Set before the scene opens, since open() takes only the scene's name.
        QdMenuEditorLabir::loadQdFile = file;
        session.open("QdMenuEditorLabir");

        session.openNew("Terrain01", Session::GameType::Editor);
        driver.wait(0.3f);
        driver.key(Key::PageUp);
        QdEditorGUI* editor = Scenes::findComponent<QdEditorGUI>();
        // Without an enabled editor the rest would test nothing, so this counts as a failure and
        // not as a refused input.
        if (!editor || !editor->isEnabled()) fail("the editor did not open");
        editor->onLoadLabirBtn(0, file);
        // The load button only starts the build. Frames run until the flag drops, for at most two
        // seconds, before play goes on.
        driver.waitUntil([] { return !QdEditorGUI::isDoLoadLabir; }, longestBuild);
        playBriefly(driver);
        savedScene();
    }
};

}  // namespace

std::unique_ptr<Reader> makeMazeReader(Session& session) {
    return std::make_unique<MazeReader>(session);
}

}  // namespace taltrove::stress
