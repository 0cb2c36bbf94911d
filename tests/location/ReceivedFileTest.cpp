/*
 * Hands files to the running game as a desktop does, and checks what the receive screen says of
 * them and what reaches the Friend folders. A test writes a file to the scratch folder, drops it
 * and lets the game settle; then it files the content or leaves the screen, for which the next
 * file waits. The last tests start further copies of the game as processes of their own, to check
 * that a data folder serves one copy at a time and that a second start passes its file on.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "LocationTest.h"
#include "core/QdLocale.h"
#include "engine/host/SingleCopy.h"
#include "location/LocationKeys.h"
#include "location/QdFileLabirOptions.h"
#include "location/QdReciveMenuUI.h"
#include "support/FileState.h"
#include "support/Starts.h"

namespace taltrove {
namespace {

// How a copy of the game ended, and the error text it left, which the tests compare or print when
// the exit code is not the expected one.
struct Finished {
    int exitCode;
    std::string errors;
};

/// Runs another copy of the game, as a player would start it, with an empty script, to its end.
Finished runDrive(const std::vector<std::string>& arguments, const Path& errors) {
    Start start(arguments, errors);
    // The copy has to end first, so that the errors read afterwards are complete.
    const int exitCode = start.finish();
    return {exitCode, start.errors()};
}

class ReceivedFile : public LocationTest {
protected:
    // Writes outside the data folder, so that whatever appears in there was filed by the game. A
    // second call with the same name replaces the scratch file.
    void receive(const std::string& name, std::string_view contents) {
        ASSERT_TRUE(Files::write(scratch.path / name, contents));
        driver->dropFile(scratch.path / name);
        driver->settle();
    }

    bool canFile() const {
        const auto* screen = Scenes::findComponent<QdReciveMenuUI>();
        // Looks for the caption that the screen itself holds, not for "Friend", so that it works
        // in every language. No screen or an empty caption means no.
        return screen && !screen->TXT_SetToFrends->text.empty() && driver->canClick(screen->TXT_SetToFrends->text);
    }
};

TEST_F(ReceivedFile, ASaveOfALevelIsFiledAsALevelAndNumberedTheSecondTime) {
    // The same file is dropped twice. The first takes the plain name; the second finds it taken
    // and gets "_(1)". Both change from a saved game's extension to a level's.
    for (const char* filedAs : {"Terrain04~Fort~.kvsavlvl", "Terrain04~Fort_(1)~.kvsavlvl"}) {
        receive("Terrain04~Fort~.kvsavgame", "\nversion=12\nGameLevel=4\n");
        driver->expect("Fort");
        driver->click("Friend");
        EXPECT_EQ(Scenes::activeName(), "StartMenu");
        EXPECT_TRUE(Files::isFile(dataFolder / "Levels/Friend" / filedAs));
    }
}

TEST_F(ReceivedFile, ABadFileShowsItsErrorAndCannotBeFiled) {
    // File name, contents and expected message. Either the name or the contents can be at fault,
    // and the message must fit: version 12 is accepted elsewhere, so 13 is refused for being
    // newer.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"notes.txt", "text", "Unsupported file type"},
        {"Moon~a~.kvsavlvl", "\nversion=12\n", "Unsupported file type"},
        {"Terrain01~..~.kvsavlvl", "\nversion=12\n", "Unsupported file type"},
        {"Labir01~a~.kvsavlabir", "", "File read error"},
        {"Terrain01~b~.kvsavlocat", "root:x:0:0:root:/root:/bin/sh\nname=value\n", "Unsupported file type"},
        {"Labir01~b~.kvsavlabir", R"({"version": 12, "NumQdItems": 1})", "Unsupported file type"},
        {"Terrain01~a~.kvsavlvl", "\nversion=13\n", "newer than the current application"},
    };
    for (const auto& [name, contents, error] : cases) {
        receive(name, contents);
        EXPECT_TRUE(driver->sees(error)) << name;
        EXPECT_FALSE(driver->canClick("Friend")) << name;
        driver->key(Key::Escape);  // the next file waits until this one's screen is left
        driver->settle();
    }
    const Path link = scratch.path / "Terrain01~system~.kvsavlocat";
    const Path linked = systemLikeFile(scratch.path);
    // Taken before the drop, to show afterwards that the link's target was left alone.
    const FileState before{linked};
    std::filesystem::create_symlink(linked, link);
    driver->dropFile(link);
    driver->settle();
    driver->expect("Unsupported file type");
    EXPECT_FALSE(driver->canClick("Friend"));
    driver->key(Key::Escape);
    driver->settle();
    EXPECT_EQ(FileState{linked}, before) << "changed through the link";

    const Path pipe = scratch.path / "Terrain01~pipe~.kvsavlvl";
    // Nothing ever writes to this pipe, so a plain blocking open for reading would hang the game
    // instead of showing an error.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    driver->dropFile(pipe);
    driver->settle();
    driver->expect("File read error");
    driver->key(Key::Escape);
    driver->settle();
    EXPECT_EQ(Scenes::activeName(), "StartMenu");
}

TEST_F(ReceivedFile, FilesTheContentThatItExaminedThoughTheFileIsSwappedBeforeTheChoice) {
    const std::string examined = "\nversion=12\nTerrain_name=Terrain01\n";
    receive("Terrain01~Fort~.kvsavlocat", examined);
    driver->expect("Fort");
    // Meanwhile another program puts a link to a file of the system in its place.
    const Path received = scratch.path / "Terrain01~Fort~.kvsavlocat";
    const Path linked = systemLikeFile(scratch.path);
    const FileState before{linked};
    ASSERT_TRUE(Files::remove(received));
    std::filesystem::create_symlink(linked, received);
    // The path now leads to another file, so the game must file the text it kept from its
    // examination, not read the path again.
    driver->click("Friend");
    EXPECT_EQ(Files::read(dataFolder / "Locations/Friend/Terrain01~Fort~.kvsavlocat"), examined);
    EXPECT_EQ(FileState{linked}, before) << "changed through the link";
}

TEST_F(ReceivedFile, ANameAtTheLimitIsShortenedToTakeItsNumberAndItsGamesCanBeSaved) {
    // 200 bytes, whose cut for "_(1)" falls inside a character of three.
    std::string name = "ab";
    for (int i = 0; i < 66; ++i) name += "日";
    // The name has 2 + 66 * 3 = 200 bytes. The four of "_(1)" leave 196, which is 2 + 64 * 3 + 2
    // and so falls inside the 65th character; 64 whole ones remain, 198 bytes in all with the
    // number.
    const std::string numbered = name.substr(0, 2 + 64 * 3) + "_(1)";
    for (const std::string& filedAs : {name, numbered}) {
        receive(fmt::format("Terrain01~{}~.kvsavlvl", name), "\nversion=12\nGameLevel=2\n");
        driver->click("Friend");
        const Path filed = dataFolder / fmt::format("Levels/Friend/Terrain01~{}~.kvsavlvl", filedAs);
        ASSERT_TRUE(Files::isFile(filed)) << filedAs;

        QdFile level(filed.filename(), QdFilesType::LocationsLVL, QdFileSubCateogory::Friend);
        // Builds the save of a game played on this level: a copy with the level as its parent and
        // the level's name as its base name, but with a type of its own and no path yet.
        auto save = std::make_shared<QdFile>(level);
        save->baseName = level.name;
        save->ParentFile = std::make_shared<QdFile>(level);
        save->path.clear();
        save->typeSave = QdFilesType::SaveGame;
        EXPECT_TRUE(save->Save("Terrain01", "Evening", "\nversion=12\n")) << filedAs;
    }
}

/// Each of these the game would refuse to open, so it is not filed, and the player is told why.
TEST_F(ReceivedFile, WhatTheGameWouldNotOpenIsRefusedWithItsReasonInEachLanguage) {
    std::string records;
    // Counting up to and including the limit gives one record too many. The header states the same
    // number, so the limit is the only thing broken.
    for (int i = 0; i <= locationKey::mostItems; ++i) records += fmt::format("QdItem{}=QdiMaterial/Timber~0~1\n", i);
    const std::string tooMany = fmt::format("\nversion=12\nNumQdItems={}\n{}", locationKey::mostItems + 1, records);
    // This is well-formed JSON, so it is the sizes that make it unusable, not the syntax.
    const std::string mazeOfNoSize =
        R"({"name":"Huge","LabirWidht":1e30,"LabirLeng":1e30,"LabirScale":1e30,"WallWidht":1e30,"WallHieght":1e30})";
    ASSERT_FALSE(QdFileLabirOptions::fromJson(mazeOfNoSize));  // as the maze menu and the editor open it
    const Path huge = scratch.path / "Terrain01~Huge~.kvsavlocat";
    ASSERT_TRUE(Files::write(huge, "\nversion=12\nNumQdItems=0\n"));
    // Growing the file keeps its valid header in front, so only its size of 10 GiB speaks against
    // it.
    std::filesystem::resize_file(huge, std::uintmax_t{10} << 30);

    struct Case {
        std::string name, contents;
        std::array<const char*, 3> reasons;  // English, Spanish, Russian
    };
    // Empty contents mean that the file already stands in the scratch folder and is only to be
    // dropped.
    const Case cases[] = {
        {"Terrain01~Huge~.kvsavlocat",
         "",
         {"It is larger than any game file.", "Es más grande que cualquier archivo del juego.",
          "Он больше любого файла игры."}},
        {"Terrain01~Crowd~.kvsavlocat",
         tooMany,
         {"at most 100,000.", "100.000 como máximo.", "не более 100\u00A0000."}},
        {"Labir01~Huge~.kvsavlabir",
         mazeOfNoSize,
         {"It is not a game file, or it is damaged.", "No es un archivo del juego, o está dañado.",
          "Это не файл игры, или он повреждён."}},
    };
    for (const char* language : {"en", "es", "ru"}) {
        setenv("LC_ALL", language, true);
        // Takes up the language just put in the environment. QdLocale::language then picks the
        // reason, so the reasons must keep the order of its values.
        QdLocale::setLanguage();
        for (const auto& [name, contents, reasons] : cases) {
            if (contents.empty()) {
                driver->dropFile(scratch.path / name);
                driver->settle();
            } else {
                receive(name, contents);
            }
            EXPECT_TRUE(driver->sees(reasons[std::size_t(QdLocale::language)])) << language << " " << name;
            EXPECT_FALSE(canFile()) << name;
            driver->key(Key::Escape);  // the next file waits until this one's screen is left
            driver->settle();
        }
    }
    // The language holds for the whole process, and other tests look for English captions.
    unsetenv("LC_ALL");
    QdLocale::setLanguage();
    for (const char* folder : {"Locations/Friend", "Labirint/Friend"})
        EXPECT_TRUE(Files::list(dataFolder / folder).empty());
}

/// What the game confines to what its form offers, it opens, and so receives.
TEST_F(ReceivedFile, AMazeSetupIsReceivedExactlyWhenTheGameOpensIt) {
    // Oversized scale and walls are confined and pass, but a length of 1e30 or a width of 0 is
    // refused.
    const std::pair<const char*, bool> setups[] = {
        {R"({"LabirWidht":12,"LabirScale":1e30,"WallWidht":1e30,"WallHieght":600})", true},
        {R"({"LabirWidht":12,"LabirLeng":1e30})", false},
        {R"({"LabirWidht":0})", false},
    };
    for (const auto& [setup, opens] : setups) {
        // Asks the game's own reader first, so that the screen is compared with what really opens
        // and not just with this table.
        ASSERT_EQ(QdFileLabirOptions::fromJson(setup) != nullptr, opens) << setup;
        receive("Labir01~Plan~.kvsavlabir", setup);
        ASSERT_EQ(canFile(), opens) << setup;
        driver->click(opens ? "Friend" : "Exit");
    }
    // Only the first setup was filed; the refused ones left nothing behind.
    EXPECT_EQ(Files::list(dataFolder / "Labirint/Friend").size(), 1u);
}

TEST_F(ReceivedFile, WaitsWhileALocationIsOpen) {
    openNew("Terrain01");
    receive("Terrain01~Fort~.kvsavlocat", "\nversion=12\n");
    EXPECT_EQ(Scenes::activeName(), "Terrain01");
    QdSceenRetSteck::LoadReturn();
    // Leaving the location is enough to bring up the waiting file; it is not dropped again.
    driver->settle();
    EXPECT_EQ(Scenes::activeName(), "ReciveMenu");
}

TEST_F(ReceivedFile, ASecondStartOnTheFolderHandsItsFileToTheFirstAndEnds) {
    ASSERT_TRUE(Files::write(scratch.path / "Terrain01~Fort~.kvsavlocat", "\nversion=12\n"));
    const Path errors = scratch.path / "errors.txt";
    // Filled in by the thread below and read only after the block, whose end joins that thread.
    Finished second;
    {
        // The first copy goes on drawing frames meanwhile, as it would in a window.
        std::jthread start{[&] {
            second = runDrive(
                {"--data-dir", dataFolder.native(), (scratch.path / "Terrain01~Fort~.kvsavlocat").native()}, errors);
        }};
        // The first copy can take up the file only while its frames run, so this thread keeps
        // drawing them. The limit of 60 s keeps a lost file from looping forever.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (Scenes::activeName() != "ReciveMenu" && std::chrono::steady_clock::now() < giveUp) driver->frame();
    }
    EXPECT_EQ(second.exitCode, 0) << second.errors;
    EXPECT_EQ(second.errors, "");
    driver->settle();
    driver->expect("Fort");
    driver->click("Friend");
    EXPECT_TRUE(Files::isFile(dataFolder / "Locations/Friend/Terrain01~Fort~.kvsavlocat"));

    // Without a file there is nothing to hand over, so this start is an error, unlike the second,
    // which ended with 0.
    const Finished third = runDrive({"--data-dir", dataFolder.native()}, errors);
    EXPECT_EQ(third.exitCode, 1);
    EXPECT_EQ(third.errors, fmt::format("taltrove-drive: Another copy of Taltrove already uses the data folder {}.\n",
                                        dataFolder.native()));
}

TEST_F(ReceivedFile, AKilledCopyLeavesTheFolderFree) {
    const Path other = scratch.path / "other";
    const Path errors = scratch.path / "errors.txt";
    int script[2];
    ASSERT_EQ(pipe(script), 0);
    const pid_t first = fork();
    if (first == 0) {
        // The copy reads its script from the pipe. As the test keeps the writing end open, the
        // script does not end and the copy goes on holding the folder.
        dup2(script[0], 0);
        // Otherwise the copy would itself keep its input open, and never see its end.
        close(script[1]);
        const std::string drive = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "taltrove-drive");
        execl(drive.c_str(), drive.c_str(), "--data-dir", other.c_str(), nullptr);
        // Reached only if the program could not be started; _exit leaves without running the
        // cleanup of the test process that was forked.
        _exit(127);
    }
    close(script[0]);
    // Waits up to 600 * 50 ms = 30 s for the lock file to appear, which shows that the first copy
    // has got as far as claiming the folder.
    for (int tries = 0; tries < 600 && !Files::isFile(other / SingleCopy::lockName); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // from its creation to its lock
    const Finished meanwhile = runDrive({"--data-dir", other.native()}, errors);
    EXPECT_EQ(meanwhile.exitCode, 1) << "a second writer started";
    EXPECT_THAT(meanwhile.errors, testing::HasSubstr("Another copy of Taltrove already uses the data folder"));

    // SIGKILL cannot be caught, so the copy has no chance to tidy up or remove its lock file. The
    // file's mere presence must therefore not keep the next copy out.
    kill(first, SIGKILL);
    // Waits until the process is really gone, or the next start could still meet its lock.
    waitpid(first, nullptr, 0);
    // Closed only now, so that the first copy ended by the kill and not by reaching the end of its
    // script.
    close(script[1]);
    const Finished after = runDrive({"--data-dir", other.native()}, errors);
    EXPECT_EQ(after.exitCode, 0) << after.errors;
}

}  // namespace
}  // namespace taltrove
