#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "engine/host/Host.h"
#include "engine/host/SingleCopy.h"
#include "support/EngineTest.h"
#include "support/Starts.h"

namespace taltrove {
namespace {

using testing::HasSubstr;

int modeOf(const Path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? int(status.st_mode & 0777) : -1;
}

/// A connection to the copy that holds `folder`, as a start makes it, speaking the exchange byte by byte.
int connectTo(const Path& folder) {
    const std::string name = SingleCopy::listenerName(folder);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    const int connection = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    EXPECT_EQ(::connect(connection, reinterpret_cast<const sockaddr*>(&address), length), 0) << std::strerror(errno);
    return connection;
}

void send(int connection, std::string_view bytes) {
    ASSERT_EQ(::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL), ssize_t(bytes.size()));
}

/// The one byte of the copy's answer; 0 when there is none yet.
char answerOn(int connection) {
    char answer = 0;
    return ::recv(connection, &answer, 1, MSG_DONTWAIT) == 1 ? answer : 0;
}

using Lock = IsolatedTest;

TEST_F(Lock, IsForThisAccountAloneAndARefusalNamesItsCause) {
    EXPECT_EQ(modeOf(dataFolder), 0700);
    EXPECT_EQ(modeOf(dataFolder / SingleCopy::lockName), 0600);

    const Path folder = scratch.path / "other";
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"not a plain file", [&] { std::filesystem::create_directories(folder / SingleCopy::lockName); }},
        {"not a plain file", [&] { std::filesystem::create_symlink("/etc/passwd", folder / SingleCopy::lockName); }},
    };
    for (const auto& [cause, prepare] : cases) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        prepare();
        EXPECT_EQ(SingleCopy::claim(folder, std::nullopt), SingleCopy::Claim::failed) << cause;
        EXPECT_THAT(SingleCopy::reason(), HasSubstr(cause));
    }
    EXPECT_TRUE(Files::isFile("/etc/passwd"));
}

TEST_F(Lock, AnotherAccountCannotHoldItAndARootStartLeavesItToThePlayer) {
    if (geteuid() != 0) {
        const std::optional<int> asRoot = rerunAsRoot();
        if (!asRoot) GTEST_SKIP() << "needs another account, which only root or passwordless sudo can make";
        EXPECT_EQ(*asRoot, 0) << "failed as root";
        return;
    }
    std::string why;
    const std::optional<OtherAccount> other = OtherAccount::make(why);
    if (!other) GTEST_SKIP() << why;
    const Path lock = dataFolder / SingleCopy::lockName;
    // The scratch folder itself may be closed to others; the data folder must be so on its own.
    ASSERT_EQ(::chmod(scratch.path.c_str(), 0755), 0);
    EXPECT_FALSE(asAccount(*other, [&] {
        const int opened = ::open(lock.c_str(), O_RDONLY);
        return opened >= 0;  // then it can hold the lock whenever the player's copy is not running
    })) << "another account could take the lock";

    // What keeps another account out names its cause: a folder it may not write, a lock that is not its own.
    const Path closed = scratch.path / "closed";
    const Path foreignLock = scratch.path / "foreign";
    ASSERT_TRUE(Files::createFolders(closed) && Files::createFolders(foreignLock));
    ASSERT_EQ(::chmod(closed.c_str(), 0755), 0);
    ASSERT_TRUE(Files::write(foreignLock / SingleCopy::lockName, ""));
    ASSERT_EQ(::chmod((foreignLock / SingleCopy::lockName).c_str(), 0600), 0);
    ASSERT_EQ(::chown(foreignLock.c_str(), other->uid, other->gid), 0);
    const std::pair<Path, std::string> refusals[] = {
        {closed, "the folder is not writable"},
        {foreignLock, fmt::format("its .lock belongs to another account ({})", ::getuid())},
    };
    for (const auto& [folder, cause] : refusals)
        EXPECT_TRUE(asAccount(*other, [&] {
            return SingleCopy::claim(folder, std::nullopt) == SingleCopy::Claim::failed &&
                   SingleCopy::reason().find(cause) != std::string::npos;
        })) << cause;

    // A player's folder that a start as root used once.
    char name[] = "/tmp/taltrove-player-XXXXXX";
    ASSERT_TRUE(::mkdtemp(name));
    const Path players = name;
    ASSERT_TRUE(Files::createFolders(players / "data"));
    for (const Path& folder : {players, players / "data"})
        ASSERT_EQ(::chown(folder.c_str(), other->uid, other->gid), 0);
    Start asRoot{{"--data-dir", (players / "data").native()}, scratch.path / "root.txt"};
    EXPECT_EQ(asRoot.finish(), 0) << asRoot.errors();
    Start asPlayer{{"--data-dir", (players / "data").native()}, scratch.path / "player.txt", "/dev/null", other->uid};
    EXPECT_EQ(asPlayer.finish(), 0) << asPlayer.errors();
    std::filesystem::remove_all(players);
}

using HandOver = IsolatedTest;

TEST_F(HandOver, ASlowStartNeverHoldsUpAFrameAndIsStillHeard) {
    std::vector<int> silent;
    for (int i = 0; i < 8; ++i) silent.push_back(connectTo(dataFolder));
    const int slow = connectTo(dataFolder);
    const std::string address = (scratch.path / "Terrain01~Slow~.kvsavlocat").native();
    send(slow, address.substr(0, 10));
    const auto before = std::chrono::steady_clock::now();
    EXPECT_FALSE(SingleCopy::receive());
    fmt::print("A frame with nine starts that are slow to send: {} ms\n",
               std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count());
    send(slow, address.substr(10) + '\0');
    EXPECT_FALSE(SingleCopy::receive()) << "queued before its start confirmed";
    EXPECT_EQ(answerOn(slow), 'R');
    EXPECT_FALSE(Host::handedOverFile());
    send(slow, "C");
    EXPECT_TRUE(SingleCopy::receive());
    EXPECT_EQ(Host::handedOverFile(), address);

    // One that gives up before it confirms leaves its place free and nothing queued.
    Host::takeHandedOverFile();
    for (std::size_t i = 0; i + 1 < Host::mostWaitingFiles; ++i) ASSERT_TRUE(Host::handOver("waiting"));
    const int quitter = connectTo(dataFolder);
    send(quitter, address + '\0');
    SingleCopy::receive();
    EXPECT_EQ(answerOn(quitter), 'R');
    ::close(quitter);
    SingleCopy::receive();
    const int last = connectTo(dataFolder);
    send(last, address + '\0');
    SingleCopy::receive();
    EXPECT_EQ(answerOn(last), 'R') << "the place of the start that gave up was not freed";
    const int tooMany = connectTo(dataFolder);
    send(tooMany, address + '\0');
    SingleCopy::receive();
    EXPECT_EQ(answerOn(tooMany), 'N');
    EXPECT_EQ(Host::waitingFiles(), Host::mostWaitingFiles - 1);
    for (const int connection : silent) ::close(connection);
    for (const int connection : {slow, last, tooMany}) ::close(connection);
}

TEST_F(HandOver, AStartNeverSendsItsFileToAnotherAccount) {
    if (geteuid() != 0) {
        const std::optional<int> asRoot = rerunAsRoot();
        if (!asRoot) GTEST_SKIP() << "needs another account, which only root or passwordless sudo can make";
        EXPECT_EQ(*asRoot, 0) << "failed as root";
        return;
    }
    std::string why;
    const std::optional<OtherAccount> other = OtherAccount::make(why);
    if (!other) GTEST_SKIP() << why;
    const Path folder = scratch.path / "other";
    const std::string name = SingleCopy::listenerName(folder);
    // The other account takes the address first, and answers as a running copy would.
    int caught[2];
    ASSERT_EQ(::pipe2(caught, O_CLOEXEC), 0);
    std::fflush(nullptr);
    const pid_t squatter = fork();
    if (squatter == 0) {
        ::close(caught[0]);
        if (setgroups(0, nullptr) != 0 || setgid(other->gid) != 0 || setuid(other->uid) != 0) _exit(125);
        sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
        std::memcpy(address.sun_path + 1, name.data(), name.size());
        const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + name.size());
        if (::bind(listener, reinterpret_cast<const sockaddr*>(&address), length) != 0 || ::listen(listener, 8) != 0)
            _exit(124);
        ::write(caught[1], "+", 1);
        while (true) {
            const int connection = ::accept(listener, nullptr, nullptr);
            char buffer[4096];
            ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
            if (got > 0) ::write(caught[1], buffer, std::size_t(got));
            ::send(connection, "R1", 2, MSG_NOSIGNAL);
            while ((got = ::recv(connection, buffer, sizeof buffer, 0)) > 0)
                ::write(caught[1], buffer, std::size_t(got));
            ::close(connection);
        }
    }
    ::close(caught[1]);
    char ready = 0;
    ASSERT_EQ(::read(caught[0], &ready, 1), 1) << "the other account could not take the address";

    // The player's copy holds the folder and cannot listen; a start then hands it a file.
    int script[2];
    ASSERT_EQ(::pipe2(script, O_CLOEXEC), 0);
    const Path scriptPath = fmt::format("/proc/{}/fd/{}", getpid(), script[0]);
    Start running{{"--data-dir", folder.native()}, scratch.path / "running.txt", scriptPath};
    for (int tries = 0; tries < 600 && running.errors().find("No later start") == std::string::npos; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_THAT(running.errors(), HasSubstr("No later start on " + folder.native() + " can hand a file over"));
    Start handing{{"--data-dir", folder.native(), "/tmp/Terrain01~Secret~.kvsavlocat"}, scratch.path / "start.txt"};
    EXPECT_EQ(handing.finish(), 1);
    EXPECT_THAT(handing.errors(), HasSubstr("runs under another account"));
    ::close(script[1]);
    EXPECT_EQ(running.finish(), 0) << running.errors();
    kill(squatter, SIGKILL);
    waitpid(squatter, nullptr, 0);
    ::fcntl(caught[0], F_SETFL, O_NONBLOCK);
    char buffer[4096];
    const ssize_t got = ::read(caught[0], buffer, sizeof buffer);
    EXPECT_LE(got, 0) << "the other account received "
                      << std::string_view(buffer, std::size_t(std::max<ssize_t>(got, 0)));
}

using LeftOvers = IsolatedTest;

TEST_F(LeftOvers, AreClearedOnlyInTheGamesOwnFoldersNeverBehindALink) {
    const Path outside = scratch.path / "outside";
    const Path own = dataFolder / "Levels/Dft";
    ASSERT_TRUE(Files::createFolders(outside) && Files::createFolders(own));
    std::filesystem::create_directory_symlink(outside, dataFolder / "Levels/Friend");
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours{2};
    for (const Path& leftover : {outside / ".unfinished-7", own / ".unfinished-7"}) {
        ASSERT_TRUE(Files::write(leftover, "half"));
        std::filesystem::last_write_time(leftover, old);
    }
    EXPECT_TRUE(Files::list(dataFolder / "Levels/Friend").empty());
    EXPECT_TRUE(Files::list(own).empty());
    EXPECT_TRUE(Files::isFile(outside / ".unfinished-7")) << "removed behind a link";
    EXPECT_FALSE(Files::isFile(own / ".unfinished-7"));

    ASSERT_TRUE(Files::write(outside / "kept", "x"));
    EXPECT_FALSE(Files::removeInside(dataFolder, dataFolder / "Levels/Friend/kept"));
    EXPECT_FALSE(Files::removeInside(dataFolder, dataFolder / "Levels/Friend/../../../outside/kept"));
    EXPECT_FALSE(Files::removeInside(dataFolder, dataFolder / "Levels/Friend"));
    EXPECT_TRUE(Files::isFile(outside / "kept"));
    EXPECT_TRUE(Files::removeInside(dataFolder, own));
    EXPECT_FALSE(Files::isFolder(own));
}

}  // namespace
}  // namespace taltrove
