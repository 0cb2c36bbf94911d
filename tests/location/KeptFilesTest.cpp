#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <chrono>
#include <regex>
#include <thread>

#include "engine/host/SingleCopy.h"
#include "support/EngineTest.h"
#include "support/Starts.h"

namespace taltrove {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using WallClock = std::chrono::steady_clock;

/// A copy of the game in a process of its own, which plays the lines that the test writes to it as they come, and
/// says what it does.
class Copy {
public:
    Copy(const Path& folder, const Path& errors) {
        EXPECT_EQ(::pipe2(script, O_CLOEXEC), 0);
        start.emplace(std::vector<std::string>{"--verbose", "--data-dir", folder.native()}, errors,
                      fmt::format("/proc/{}/fd/{}", ::getpid(), script[0]));
    }
    ~Copy() {
        for (const int end : script)
            if (end >= 0) ::close(end);
    }

    void play(std::string_view lines) {
        ASSERT_EQ(::write(script[1], lines.data(), lines.size()), ssize_t(lines.size()));
    }
    /// Ends its script, after which it quits as the game does.
    int quit() {
        for (int& end : script) ::close(std::exchange(end, -1));
        return start->finish();
    }
    /// Whether it has said `text` by `deadline`.
    bool says(std::string_view text, WallClock::time_point deadline) {
        while (start->errors().find(text) == std::string::npos) {
            if (WallClock::now() > deadline || start->hasEnded()) return false;
            std::this_thread::sleep_for(20ms);
        }
        return true;
    }

    int script[2] = {-1, -1};
    std::optional<Start> start;
};

/// The files that a copy offered, in turn, as it said them.
std::vector<std::string> offeredIn(const std::string& said) {
    static const std::regex received{"receive URI: '([^']*)'"};
    std::vector<std::string> files;
    for (auto match = std::sregex_iterator{said.begin(), said.end(), received}; match != std::sregex_iterator{};
         ++match)
        files.push_back((*match)[1]);
    return files;
}

using KeptFiles = IsolatedTest;

/// Two starts are told yes while a location is open, where files wait; the copy then ends, in one way or another,
/// before the player leaves the location. The next copy offers both, once each, in the order they were told, and
/// says of one that is gone meanwhile that it is no longer there.
TEST_F(KeptFiles, AYesOutlivesTheCopyHoweverItEnds) {
    for (const bool isKilled : {true, false}) {
        const Path folder = scratch.path / (isKilled ? "killed" : "quit");
        std::vector<std::string> files;
        for (const char* name : {"Terrain01~First~.kvsavlocat", "Terrain01~Second~.kvsavlocat"}) {
            files.push_back((scratch.path / name).native());
            ASSERT_TRUE(Files::write(files.back(), "\nversion=12\n"));
        }
        {
            Copy copy{folder, folder.native() + "-copy.txt"};
            copy.play("level 1\n");
            ASSERT_TRUE(copy.says("Opening the scene \"Terrain01\"", WallClock::now() + 60s)) << copy.start->errors();
            copy.play("serve 15\n");  // frames in real time, for the starts to be answered
            for (const std::string& file : files) {
                Start start{{"--data-dir", folder.native(), file}, scratch.path / "start.txt"};
                ASSERT_EQ(start.finish(), 0) << start.errors();
            }
            EXPECT_THAT(offeredIn(copy.start->errors()), testing::IsEmpty()) << "offered in the location";
            if (isKilled) {
                ::kill(copy.start->pid(), SIGKILL);
                copy.start->finish();
            } else {
                copy.play("close\n");
                EXPECT_EQ(copy.quit(), 0) << copy.start->errors();
            }
        }
        ASSERT_TRUE(std::filesystem::remove(files[1]));
        const Path said = folder.native() + "-next.txt";
        const Path script = scratch.path / "next-script";
        ASSERT_TRUE(Files::write(script,
                                 "await ReciveMenu 30\nkey Escape\nawait ReciveMenu 30\n"
                                 "expect \"The file is no longer there.\"\nkey Escape\nscene StartMenu\n"));
        Start next{{"--verbose", "--data-dir", folder.native()}, said, script};
        EXPECT_EQ(next.finish(), 0) << next.errors();
        EXPECT_THAT(offeredIn(next.errors()), ElementsAre(files[0], files[1])) << (isKilled ? "killed" : "quit");

        Start last{{"--verbose", "--data-dir", folder.native()}, said};
        EXPECT_EQ(last.finish(), 0) << last.errors();
        EXPECT_THAT(offeredIn(last.errors()), testing::IsEmpty()) << "offered twice";
    }
}

/// A copy that stopped (by a signal, or a frame that never ends) holds no start: each ends in time, says why, and what
/// it was told no is never offered once the copy goes on.
TEST_F(KeptFiles, AStartOnAStoppedCopyEndsInTimeAndItsNoHolds) {
    const Path folder = scratch.path / "stopped";
    const Path file = scratch.path / "Terrain01~Late~.kvsavlocat";
    ASSERT_TRUE(Files::write(file, "\nversion=12\n"));
    Copy copy{folder, scratch.path / "copy.txt"};
    // It draws frames for a while, and fails if a file is offered meanwhile.
    copy.play("await ReciveMenu 20\n");
    ASSERT_TRUE(copy.says("Opening the scene \"StartMenu\"", WallClock::now() + 60s)) << copy.start->errors();
    ::kill(copy.start->pid(), SIGSTOP);
    const auto before = WallClock::now();
    Start start{{"--data-dir", folder.native(), file.native()}, scratch.path / "start.txt"};
    EXPECT_EQ(start.finish(), 1);
    EXPECT_LT(WallClock::now() - before, 30s);
    EXPECT_THAT(start.errors(), HasSubstr("did not answer in time, and will not offer the file"));
    ::kill(copy.start->pid(), SIGCONT);
    EXPECT_EQ(copy.quit(), 1) << copy.start->errors();
    EXPECT_THAT(copy.start->errors(), HasSubstr("the scene is still \"StartMenu\"")) << "the file was offered";
    EXPECT_THAT(offeredIn(copy.start->errors()), testing::IsEmpty()) << "offered after a no";
    EXPECT_THAT(Files::read(folder / HandOverQueue::fileName).value_or(""), Not(HasSubstr(file.native())));
}

/// A start from a working folder that is gone cannot name its file to a copy that has another: it says so.
TEST_F(KeptFiles, AFileIsHandedOverAsItselfOrNotAtAll) {
    ASSERT_EQ(SingleCopy::claim(dataFolder, std::nullopt).claim, SingleCopy::Claim::taken);
    const std::string name = "Terrain01~Same name~.kvsavlocat";
    const Path gone = scratch.path / "gone";
    const Path elsewhere = scratch.path / "elsewhere";
    for (const Path& folder : {gone, elsewhere}) ASSERT_TRUE(Files::write(folder / name, "\nversion=12\n"));
    const Path errors = scratch.path / "start.txt";
    std::optional<Start> start;
    {
        const Path here = std::filesystem::current_path();
        std::filesystem::current_path(gone);
        std::filesystem::remove_all(gone);
        start.emplace(std::vector<std::string>{"--data-dir", dataFolder.native(), name}, errors);
        std::filesystem::current_path(elsewhere);  // where this copy would find a file of that name
        const auto giveUp = WallClock::now() + 30s;
        while (!start->hasEnded() && WallClock::now() < giveUp) SingleCopy::receive();
        std::filesystem::current_path(here);
    }
    EXPECT_EQ(start->finish(), 1);
    EXPECT_THAT(start->errors(), HasSubstr("The folder that it was started in is gone"));
    EXPECT_FALSE(SingleCopy::queue().first()) << "offered another file of that name";
}

/// The list of waiting files comes from the disk, so it is read as a stranger's file: what is not sound in it is left
/// out with a line that says so, the rest is offered, and the game starts whatever it holds.
TEST_F(KeptFiles, ADamagedOrPlantedListStillLetsTheGameStart) {
    const Path outside = scratch.path / "outside";
    const std::string heading = "Taltrove: files waiting to be offered, 1\n";
    const std::string good = heading + "/a/first" + '\0' + "relative" + '\0' + "file:///a/second" + '\0' + "/cut";
    ASSERT_TRUE(Files::write(outside, good));
    const struct {
        const char* what;
        std::function<void(const Path&)> plant;
        std::vector<std::string> offered;
    } cases[] = {
        {"some sound entries",
         [&](const Path& list) { ASSERT_TRUE(Files::write(list, good)); },
         {"/a/first", "file:///a/second"}},
        {"another file", [&](const Path& list) { ASSERT_TRUE(Files::write(list, "{\"a\": 1}\n/a/first")); }, {}},
        {"a pipe", [&](const Path& list) { ASSERT_EQ(::mkfifo(list.c_str(), 0600), 0); }, {}},
        {"a folder", [&](const Path& list) { ASSERT_TRUE(Files::createFolders(list / "x")); }, {}},
        {"a link",
         [&](const Path& list) { std::filesystem::create_symlink(outside, list); },
         {"/a/first", "file:///a/second"}},
    };
    for (const auto& [what, plant, offered] : cases) {
        const Path folder = scratch.path / what;
        ASSERT_TRUE(Files::createFolders(folder));
        ASSERT_EQ(::chmod(folder.c_str(), 0700), 0);
        plant(folder / HandOverQueue::fileName);
        const Path script = scratch.path / "script";
        std::string lines = "wait 1\n";
        for (std::size_t i = 0; i < offered.size(); ++i) lines += "await ReciveMenu 30\nkey Escape\n";
        ASSERT_TRUE(Files::write(script, lines));
        Start start{{"--verbose", "--data-dir", folder.native()}, scratch.path / "start.txt", script};
        EXPECT_EQ(start.finish(), 0) << what << ": " << start.errors();
        EXPECT_THAT(offeredIn(start.errors()), testing::ElementsAreArray(offered)) << what;
        EXPECT_THAT(start.errors(), HasSubstr("is damaged")) << what;
    }
    EXPECT_EQ(Files::read(outside), good) << "the list changed a file outside the data folder";
}

}  // namespace
}  // namespace taltrove
