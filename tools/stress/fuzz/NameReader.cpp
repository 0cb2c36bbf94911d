/*
 * Tests the names of received files; their content is the same short text each time. Reading
 * copies a delivered file straight into the game's files, while playing drops it on the running
 * game and clicks through the receiving screen. Both then make a saved game under each received
 * file and delete that file, so that the next input does not meet it.
 */
#include "core/QdSceenRetSteck.h"
#include "engine/host/Host.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "location/QdFiles.h"
#include "location/QdReciveMenuUI.h"
#include "stress/fuzz/Reader.h"

namespace taltrove::stress {
namespace {

/// The input is the name of a sound file that another program hands over.
class NameReader : public Reader {
public:
    explicit NameReader(Session& session) : Reader(session) { Files::createFolders(inbox); }

    std::vector<std::string> samples() override {
        // Beside plain names these hold a percent escape, letters outside ASCII, dots alone as a
        // name, and text before and after the usual parts.
        return {"Terrain01~Home~.kvsavlocat",   "Terrain_m1~Level 2~.kvsavlvl", "Templ01~Дом~.kvsavtempl",
                "Labir01~Maze%201~.kvsavlabir", "Terrain02~..~.kvsavgame",      "copy of Terrain04~a.b~ (1).kvsavgame"};
    }

    void prepare() override { session.open("StartMenu"); }

    bool read(const std::string& input) override {
        QdFile::sripFilePath(input);
        QdFile file{deliver(input), QdFiles::getTypeFile(input)};
        // The type comes from the name alone; a name without a known type is the one case that
        // counts as refused.
        if (file.type == QdFilesType::None) return false;
        file.loadInfo();
        file.getInfo();
        file.SubType = QdFileSubCateogory::Friend;
        // A copy that fails still leaves the input accepted, but there is nothing to use then.
        if (QdFiles::copy(file)) useAndDeleteFiled(file.type);
        return true;
    }

    void play(const std::string& input) override {
        driver.dropFile("file://" + deliver(input));
        // The receiving screen may not appear, and its button is clicked only when it reports no
        // error.
        if (const auto* screen = Scenes::findComponent<QdReciveMenuUI>())
            if (QdReciveMenuUI::errCode == QdReciveMenuUI::ErrorCodes::Ok) driver.click(screen->BtnSetToFrends->name());
        QdSceenRetSteck::Clear();
        useAndDeleteFiled(QdReciveMenuUI::ReciveFilesType);
    }

private:
    /// The file's path. There is a file behind it whenever the name is one that a file can have.
    std::string deliver(const std::string& name) {
        const std::string path = inbox.native() + '/' + name;
        // With a slash the path would lead into another folder, so nothing is written, and the
        // game is handed a path that may not exist.
        if (name.find('/') != name.npos) return path;
        // Removing the file before keeps at most one delivered file in the inbox.
        if (!delivered.empty()) Files::remove(delivered);
        if (plant(path, "\nversion=1\nNumQdItems=0\n")) delivered = path;
        return path;
    }

    /// A file's name also names the folder of its saved games.
    static void useAndDeleteFiled(QdFilesType type) {
        QdFiles filed{type, QdFileSubCateogory::Friend};
        filed.load();
        for (const auto& file : filed.FileList) {
            QdFile save;
            save.type = QdFilesType::SaveGame;
            save.ParentFile = file;
            save.SubType = file->SubType;
            save.baseName = file->name;
            // The result is ignored, since a fuzzed name may well be one that cannot be saved
            // under.
            std::ignore = save.Save(file->Terrain, file->name, "\n");
            QdFiles::Delete(*file);
        }
    }

    const Path inbox = Host::dataFolder() / "inbox";
    Path delivered;
};

}  // namespace

std::unique_ptr<Reader> makeNameReader(Session& session) {
    return std::make_unique<NameReader>(session);
}

}  // namespace taltrove::stress
