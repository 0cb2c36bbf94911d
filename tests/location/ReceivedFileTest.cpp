#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "LocationTest.h"
#include "engine/host/SingleCopy.h"

namespace taltrove {
namespace {

struct Finished {
    int exitCode;
    std::string errors;
};

/// Runs another copy of the game, as a player would start it, with an empty script.
Finished runDrive(const std::vector<std::string>& arguments, const Path& errors) {
    const Path drive = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "taltrove-drive";
    std::vector<std::string> words{drive.native()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    const int failure = posix_spawn(&child, argv[0], &streams, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (failure != 0) return {-1, "not started"};
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Files::read(errors).value_or("")};
}

class ReceivedFile : public LocationTest {
protected:
    void receive(const std::string& name, std::string_view contents) {
        ASSERT_TRUE(Files::write(scratch.path / name, contents));
        driver->dropFile(scratch.path / name);
        driver->settle();
    }
};

TEST_F(ReceivedFile, ASaveOfALevelIsFiledAsALevelAndNumberedTheSecondTime) {
    for (const char* filedAs : {"Terrain04~Fort~.kvsavlvl", "Terrain04~Fort_(1)~.kvsavlvl"}) {
        receive("Terrain04~Fort~.kvsavgame", "\nversion=12\nGameLevel=4\n");
        driver->expect("Fort");
        driver->click("Friend");
        EXPECT_EQ(Scenes::activeName(), "StartMenu");
        EXPECT_TRUE(Files::isFile(dataFolder / "Levels/Friend" / filedAs));
    }
}

TEST_F(ReceivedFile, ABadFileShowsItsErrorAndCannotBeFiled) {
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
    std::filesystem::create_symlink("/etc/passwd", link);
    driver->dropFile(link);
    driver->settle();
    driver->expect("Unsupported file type");
    EXPECT_FALSE(driver->canClick("Friend"));
    driver->key(Key::Escape);
    driver->settle();

    const Path pipe = scratch.path / "Terrain01~pipe~.kvsavlvl";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    driver->dropFile(pipe);
    driver->settle();
    driver->expect("File read error");
    driver->key(Key::Escape);
    driver->settle();
    EXPECT_EQ(Scenes::activeName(), "StartMenu");
}

TEST_F(ReceivedFile, WaitsWhileALocationIsOpen) {
    openNew("Terrain01");
    receive("Terrain01~Fort~.kvsavlocat", "\nversion=12\n");
    EXPECT_EQ(Scenes::activeName(), "Terrain01");
    QdSceenRetSteck::LoadReturn();
    driver->settle();
    EXPECT_EQ(Scenes::activeName(), "ReciveMenu");
}

TEST_F(ReceivedFile, ASecondStartOnTheFolderHandsItsFileToTheFirstAndEnds) {
    ASSERT_TRUE(Files::write(scratch.path / "Terrain01~Fort~.kvsavlocat", "\nversion=12\n"));
    const Path errors = scratch.path / "errors.txt";
    Finished second;
    {
        // The first copy goes on drawing frames meanwhile, as it would in a window.
        std::jthread start{[&] {
            second = runDrive(
                {"--data-dir", dataFolder.native(), (scratch.path / "Terrain01~Fort~.kvsavlocat").native()}, errors);
        }};
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (Scenes::activeName() != "ReciveMenu" && std::chrono::steady_clock::now() < giveUp) driver->frame();
    }
    EXPECT_EQ(second.exitCode, 0) << second.errors;
    EXPECT_EQ(second.errors, "");
    driver->settle();
    driver->expect("Fort");
    driver->click("Friend");
    EXPECT_TRUE(Files::isFile(dataFolder / "Locations/Friend/Terrain01~Fort~.kvsavlocat"));

    const Finished third = runDrive({"--data-dir", dataFolder.native()}, errors);
    EXPECT_EQ(third.exitCode, 1);
    EXPECT_EQ(third.errors, fmt::format("taltrove-drive: another copy of the game already uses the data folder {}\n",
                                        dataFolder.native()));
}

TEST_F(ReceivedFile, AKilledCopyLeavesTheFolderFree) {
    const Path other = scratch.path / "other";
    const Path errors = scratch.path / "errors.txt";
    int script[2];
    ASSERT_EQ(pipe(script), 0);
    const pid_t first = fork();
    if (first == 0) {
        dup2(script[0], 0);
        close(script[1]);
        const std::string drive = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "taltrove-drive");
        execl(drive.c_str(), drive.c_str(), "--data-dir", other.c_str(), nullptr);
        _exit(127);
    }
    close(script[0]);
    for (int tries = 0; tries < 600 && !Files::isFile(other / SingleCopy::lockName); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // from its creation to its lock
    const Finished meanwhile = runDrive({"--data-dir", other.native()}, errors);
    EXPECT_EQ(meanwhile.exitCode, 1) << "a second writer started";
    EXPECT_THAT(meanwhile.errors, testing::HasSubstr("another copy of the game already uses the data folder"));

    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    close(script[1]);
    const Finished after = runDrive({"--data-dir", other.native()}, errors);
    EXPECT_EQ(after.exitCode, 0) << after.errors;
}

}  // namespace
}  // namespace taltrove
