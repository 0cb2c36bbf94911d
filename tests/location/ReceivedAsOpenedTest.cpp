// A received file is filed exactly when the game would open it, and every refusal, of receiving or of opening, tells
// its own reason.

#include <fcntl.h>
#include <fmt/ranges.h>
#include <sys/stat.h>

#include <thread>

#include "LocationTest.h"
#include "core/QdLocale.h"
#include "location/LocationKeys.h"
#include "location/QdReciveMenuUI.h"
#include "play/QdMenuManager.h"
#include "support/Unreadable.h"

namespace taltrove {
namespace {

constexpr const char* languages[] = {"en", "es", "ru"};  // in the order of the texts below
using Reasons = std::array<const char*, 3>;

const Reasons damaged = {"It is not a game file, or it is damaged.", "No es un archivo del juego, o está dañado.",
                         "Это не файл игры, или он повреждён."};
const Reasons unreadable = {"This account may not read it.", "Esta cuenta no tiene permiso para leerlo.",
                            "Этой учётной записи запрещено его читать."};

class ReceivedAsOpened : public LocationTest {
protected:
    ~ReceivedAsOpened() override {
        unsetenv("LC_ALL");
        QdLocale::setLanguage();
    }

    static void speak(const char* language) {
        setenv("LC_ALL", language, true);
        QdLocale::setLanguage();
    }
    static const char* inLanguage(const Reasons& reasons) { return reasons[std::size_t(QdLocale::language)]; }

    /// Hands the file over as a desktop does, and waits for the screen's verdict.
    void drop(const Path& file) {
        driver->dropFile(file);
        driver->settle();
        ASSERT_EQ(Scenes::activeName(), QdReciveMenuUI::sceneName);
    }

    /// Whether the button that files it is there to press, whatever its caption.
    static bool canFile() {
        const auto* screen = Scenes::findComponent<QdReciveMenuUI>();
        return screen && screen->BtnSetToFrends && screen->BtnSetToFrends->object().isActive();
    }

    void leave() {
        driver->key(Key::Escape);  // the next file waits until this one's screen is left
        driver->settle();
    }

    /// Opens a file of the data folder as its list does, in the editor.
    void openStored(const Path& file, const std::string& terrain) {
        QdGlbOptions::isNewTerrain = false;
        QdGlbOptions::curGameType = GameType::Editor;
        const auto category =
            file.parent_path().filename() == "Friend" ? QdFileSubCateogory::Friend : QdFileSubCateogory::User;
        QdGlbOptions::curSaveFile = std::make_shared<QdFile>(file.filename(), QdFilesType::Locations, category);
        QdSceenRetSteck::LoadScene(terrain, /*isAdd=*/false);
        driver->settle();
    }

    /// Whether the location opened; if not, the message has been answered.
    bool opened(const char* refusal) {
        if (!QdMenuManager::isLoadFailed) {
            QdSceenRetSteck::LoadReturn();
            driver->settle();
            return true;
        }
        EXPECT_TRUE(driver->sees("File read error")) << refusal;
        EXPECT_TRUE(driver->sees(refusal)) << refusal;
        driver->click("Ok");
        return false;
    }
};

TEST_F(ReceivedAsOpened, ALocationOnAGeneratedGroundIsReceivedExactlyWhenItOpens) {
    openNew("Terrain_m1");
    const std::string whole = save();
    const std::size_t textEnd = whole.find(std::string(QdFile::numBinSepar, QdFile::binCharSepar));
    ASSERT_NE(textEnd, whole.npos);
    const std::size_t groundAt = textEnd + QdFile::numBinSepar + 1;
    QdSceenRetSteck::LoadReturn();
    driver->settle();

    const struct {
        const char* where;
        std::size_t length;
        bool opens;
    } cuts[] = {
        {"inside the text", groundAt / 2, false},
        {"within the separator", textEnd + 5, false},
        {"at the end of the text", groundAt, false},
        {"inside the heights", groundAt + 1000, false},
        {"at 60 % of its length", whole.size() * 6 / 10, false},
        {"a byte short", whole.size() - 1, false},
        {"nowhere", whole.size(), true},
    };
    const Path given = scratch.path / "Terrain_m1~Cut~.kvsavlocat";
    const Path filed = dataFolder / "Locations/Friend" / given.filename();
    for (const auto& [where, length, opens] : cuts) {
        const std::string cut = whole.substr(0, length);
        ASSERT_TRUE(Files::write(given, cut));
        drop(given);
        const bool isReceived = canFile();
        EXPECT_EQ(isReceived, opens) << where;
        if (isReceived) {
            driver->click("Friend");
            ASSERT_TRUE(Files::isFile(filed)) << where;
            openStored(filed, "Terrain_m1");  // what was filed opens
        } else {
            EXPECT_TRUE(driver->sees(inLanguage(damaged))) << where;
            leave();
            open("Terrain_m1", cut);  // as it would open, had it been filed
        }
        EXPECT_EQ(opened(inLanguage(damaged)), isReceived) << where;
        EXPECT_EQ(Files::read(given), cut) << where;
    }
    EXPECT_EQ(Files::list(dataFolder / "Locations/Friend"), std::vector{filed});
}

/// Each of these the receive screen refuses, files nothing of and leaves as it was, and says why in each language.
TEST_F(ReceivedAsOpened, EveryRefusedFileIsLeftAsItWasAndNamesItsOwnCause) {
    const std::string location = "\nversion=12\nTerrain_name=Terrain01\nNumQdItems=0\n";
    const Path secret = scratch.path / "Terrain01~Secret~.kvsavlocat";
    writeUnreadable(secret, location);
    const Path pipe = scratch.path / "Terrain01~Pipe~.kvsavlocat";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const Path folder = scratch.path / "Terrain01~Folder~.kvsavlocat";
    std::filesystem::create_directory(folder);
    const Path gone = scratch.path / "Terrain01~Gone~.kvsavlocat";
    std::filesystem::create_symlink(scratch.path / "removed meanwhile", gone);

    const std::string manyLines = location + std::string(locationKey::mostLines, '\n');
    // The header, which is all that a list reads, ends long before the version that the whole text gives.
    std::string newerText = "\nTerrain_name=Terrain01\nNumQdItems=0\n";
    for (int i = 0; newerText.size() < (std::size_t{100} << 10); ++i) newerText += fmt::format("Filler{}=0\n", i);
    newerText += "version=13\n";

    const struct {
        Path file;
        std::string contents;  // written unless empty
        Reasons reasons;
    } cases[] = {
        {secret, "", unreadable},
        {pipe,
         "",
         {"It is not a plain file, but a pipe, a device or a socket.",
          "No es un archivo normal, sino una tubería, un dispositivo o un socket.",
          "Это не обычный файл, а канал, устройство или сокет."}},
        {folder, "", {"It is a folder, not a file.", "Es una carpeta, no un archivo.", "Это папка, а не файл."}},
        {gone, "", {"The file is no longer there.", "El archivo ya no está.", "Этого файла больше нет."}},
        {scratch.path / "Moon~Level~.kvsavlvl",
         location,
         {"It is made for a terrain that this game does not have.",
          "Está hecho para un terreno que este juego no tiene.", "Он сделан для местности, которой нет в этой игре."}},
        // A terrain that only a maze setup can have, on which no list opens a template
        {scratch.path / "Labir01~Hut~.kvsavtempl",
         "\nversion=12\nNumQdItems=0\n",
         {"It is made for a terrain that this game does not have.",
          "Está hecho para un terreno que este juego no tiene.", "Он сделан для местности, которой нет в этой игре."}},
        {scratch.path / "Terrain01~Two\nlines~.kvsavlocat",
         location,
         {"A name can't hold a line break, a tab or another character that is not shown.",
          "Un nombre no puede llevar saltos de línea, tabuladores ni otros caracteres que no se ven.",
          "Имя не может содержать перевод строки, табуляцию или другие невидимые символы."}},
        {scratch.path / "Terrain01~Tab\tbed~.kvsavlocat",
         location,
         {"A name can't hold a line break", "Un nombre no puede llevar saltos de línea",
          "Имя не может содержать перевод строки"}},
        {scratch.path / "Terrain01~Lines~.kvsavlocat",
         manyLines,
         {"It has more lines than a location may: at most 1,201,000.",
          "Tiene más líneas de las que admite una ubicación: 1.201.000 como máximo.",
          "В нём больше строк, чем может быть в локации: не более 1\u00A0201\u00A0000."}},
        {scratch.path / "Terrain01~Newer~.kvsavlocat",
         newerText,
         {"is newer than the current application", "es más reciente que la aplicación actual",
          "более новая, чем у текущего приложения"}},
    };
    for (const auto& [file, contents, reasons] : cases) {
        if (!contents.empty()) {
            ASSERT_TRUE(Files::write(file, contents)) << file;
        }
    }

    {
        const AsUnprivileged unprivileged;
        ASSERT_FALSE(AsUnprivileged::readsAnything(secret));
        for (const char* language : languages) {
            speak(language);
            for (const auto& [file, contents, reasons] : cases) {
                drop(file);
                EXPECT_TRUE(driver->sees(inLanguage(reasons))) << language << " " << file;
                EXPECT_FALSE(canFile()) << file;
                leave();
            }
        }
    }

    for (const auto& [file, contents, reasons] : cases) {
        if (!contents.empty()) {
            EXPECT_TRUE(Files::read(file) == contents) << file;
        }
    }
    ASSERT_EQ(chmod(secret.c_str(), 0600), 0);
    EXPECT_EQ(Files::read(secret), location);
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_EQ(std::filesystem::read_symlink(gone), scratch.path / "removed meanwhile");
    for (const char* kind : {"Locations", "Levels", "Templates"})
        EXPECT_TRUE(Files::list(dataFolder / kind / "Friend").empty()) << kind;
}

TEST_F(ReceivedAsOpened, AFileThatGrowsWhileItIsReadIsRefusedAsChanging) {
    const Path growing = scratch.path / "Terrain01~Growing~.kvsavlocat";
    // A location that is whole at any moment, but never the same for long; large enough to take a while to read
    ASSERT_TRUE(Files::write(growing, "\nversion=12\nNumQdItems=0\nNotes=" + std::string(std::size_t{8} << 20, 'x')));
    std::jthread writer{[&](const std::stop_token& stop) {
        const int out = ::open(growing.c_str(), O_WRONLY | O_APPEND);
        while (!stop.stop_requested() && out >= 0 && ::write(out, "x", 1) == 1) {
        }
        if (out >= 0) ::close(out);
    }};
    const auto whileItGrows = [&] {
        const auto size = std::filesystem::file_size(growing);
        for (int wait = 0; wait < 10'000 && std::filesystem::file_size(growing) == size; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };

    const Reasons changing = {"It changed while it was read. Open it again once it is complete.",
                              "Cambió mientras se leía. Vuelve a abrirlo cuando esté completo.",
                              "Он изменился во время чтения. Откройте его снова, когда он будет готов."};
    for (const char* language : languages) {
        speak(language);
        // Now and then the writer is held up for all of a reading, and the file read is whole; then it is read again.
        bool isRefused = false;
        for (int attempt = 0; attempt < 100 && !isRefused; ++attempt) {
            whileItGrows();
            drop(growing);
            isRefused = driver->sees(inLanguage(changing));
            EXPECT_TRUE(isRefused || canFile())
                << language << ": " << fmt::format("{}", fmt::join(driver->texts(), "|"));
            leave();
        }
        EXPECT_TRUE(isRefused) << language;
    }
    writer.request_stop();
    EXPECT_TRUE(Files::list(dataFolder / "Locations/Friend").empty());
}

/// Opening a location of the data folder says why it refuses one, too.
TEST_F(ReceivedAsOpened, ALocationThatCannotBeOpenedSaysWhy) {
    const std::string location = "\nversion=12\nTerrain_name=Terrain01\nNumQdItems=0\n";
    const Path stored = pathOf("Terrain01");

    writeUnreadable(stored, location);
    {
        const AsUnprivileged unprivileged;
        ASSERT_FALSE(AsUnprivileged::readsAnything(stored));
        openStored(stored, "Terrain01");
        EXPECT_FALSE(opened(unreadable[0]));
    }
    ASSERT_EQ(chmod(stored.c_str(), 0600), 0);
    EXPECT_EQ(Files::read(stored), location);

    // Its text alone would do, but all of it is examined, as a received one is.
    std::filesystem::resize_file(stored, std::uintmax_t{10} << 30);
    openStored(stored, "Terrain01");
    EXPECT_FALSE(opened("It is larger than any game file."));
    EXPECT_EQ(std::filesystem::file_size(stored), std::uintmax_t{10} << 30);

    ASSERT_TRUE(Files::remove(stored));
    openStored(stored, "Terrain01");  // chosen from a list that another program emptied meanwhile
    EXPECT_FALSE(opened("The file is no longer there."));
    EXPECT_FALSE(Files::isFile(stored));
}

}  // namespace
}  // namespace taltrove
