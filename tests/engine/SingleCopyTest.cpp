#include <fcntl.h>
#include <grp.h>
#include <poll.h>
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
#include "support/FileState.h"
#include "support/Starts.h"

namespace taltrove {
namespace {

using testing::HasSubstr;

int modeOf(const Path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? int(status.st_mode & 0777) : -1;
}

bool isSocket(const Path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

/// A local socket address, a path or an abstract name.
struct Address {
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    socklen_t length = 0;

    explicit Address(const Path& path) {
        std::memcpy(address.sun_path, path.c_str(), std::min(path.native().size(), sizeof address.sun_path - 1));
        length = socklen_t(offsetof(sockaddr_un, sun_path) + std::strlen(address.sun_path) + 1);
    }
    Address(const sockaddr_un& bound, socklen_t boundLength) : address(bound), length(boundLength) {}

    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&address); }
    std::string shown() const {
        const std::size_t size = length - offsetof(sockaddr_un, sun_path);
        return address.sun_path[0] == 0 ? "@" + std::string(address.sun_path + 1, size - 1) : address.sun_path;
    }
};

/// Where this process listens for local connections, named as other processes reach it.
std::vector<Address> listeningAddresses() {
    std::vector<Address> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator{"/proc/self/fd", error}) {
        const int descriptor = std::atoi(entry.path().filename().c_str());
        int isListening = 0;
        socklen_t size = sizeof isListening;
        sockaddr_un bound{};
        socklen_t length = sizeof bound;
        if (::getsockopt(descriptor, SOL_SOCKET, SO_ACCEPTCONN, &isListening, &size) != 0 || !isListening ||
            ::getsockname(descriptor, reinterpret_cast<sockaddr*>(&bound), &length) != 0 || bound.sun_family != AF_UNIX)
            continue;
        const std::string_view path = bound.sun_path;
        if (path.starts_with("/proc/self/"))  // for another process, this one's descriptors have its number
            found.emplace_back(fmt::format("/proc/{}/{}", ::getpid(), path.substr(11)));
        else
            found.emplace_back(bound, length);
    }
    return found;
}

/// A connection to the copy that holds `folder`, as a start makes it, speaking the exchange byte by byte.
int connectTo(const Path& folder) {
    const Address address{folder / SingleCopy::socketName};
    const int connection = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    EXPECT_EQ(::connect(connection, address.get(), address.length), 0) << std::strerror(errno);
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

/// A later start that hands `file` over to this process, which runs frames meanwhile as the copy that holds `folder`.
struct HandedOver {
    int exitCode;
    std::string errors;
};

HandedOver handOverToThisCopy(const Path& folder, const Path& file) {
    const Path errors = file.parent_path() / "start-errors.txt";
    if (!Files::isFile(file)) {
        EXPECT_TRUE(Files::write(file, "\nversion=12\n"));
    }
    Start start{{"--data-dir", folder.native(), file.native()}, errors};
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds{30};
    while (!start.hasEnded() && std::chrono::steady_clock::now() < giveUp) {
        SingleCopy::receive();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    SingleCopy::receive();
    return {start.finish(), start.errors()};
}

using Lock = IsolatedTest;

TEST_F(Lock, IsForThisAccountAloneAndARefusalNamesItsCause) {
    EXPECT_EQ(modeOf(dataFolder), 0700);
    EXPECT_EQ(modeOf(dataFolder / SingleCopy::lockName), 0600);

    // A file of the test's own stands for one elsewhere on the same disk, which a lock must never change.
    const Path elsewhere = scratch.path / "elsewhere";
    ASSERT_TRUE(Files::write(elsewhere, "not the game's"));
    ASSERT_EQ(::chmod(elsewhere.c_str(), 0644), 0);
    const FileState before{elsewhere};
    const Path folder = scratch.path / "other";
    const std::pair<SingleCopy::Refusal, std::function<void()>> cases[] = {
        {SingleCopy::Refusal::lockNotPlain,
         [&] { std::filesystem::create_directories(folder / SingleCopy::lockName); }},
        {SingleCopy::Refusal::lockNotPlain,
         [&] { std::filesystem::create_symlink(elsewhere, folder / SingleCopy::lockName); }},
        {SingleCopy::Refusal::lockLinked,
         [&] { std::filesystem::create_hard_link(elsewhere, folder / SingleCopy::lockName); }},
        {SingleCopy::Refusal::lockNotPlain, [&] { ::mkfifo((folder / SingleCopy::lockName).c_str(), 0600); }},
    };
    for (const auto& [cause, prepare] : cases) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        prepare();
        const SingleCopy::Outcome outcome = SingleCopy::claim(folder, std::nullopt);
        EXPECT_EQ(outcome.claim, SingleCopy::Claim::failed) << int(cause);
        EXPECT_EQ(outcome.why, cause);
        EXPECT_TRUE(FileState{elsewhere} == before) << "the lock changed a file elsewhere";
    }
}

TEST_F(Lock, AnotherAccountCannotHoldItAndARootStartLeavesItToThePlayer) {
    TALTROVE_AS_ROOT_OR_SKIP("needs another account, which only root can make");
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

    // What keeps another account out names its cause: a folder that is root's, a folder of its own that it may not
    // write, a lock that is not its own.
    const Path roots = scratch.path / "roots";
    const Path closed = scratch.path / "closed";
    const Path foreignLock = scratch.path / "foreign";
    ASSERT_TRUE(Files::createFolders(roots) && Files::createFolders(closed) && Files::createFolders(foreignLock));
    ASSERT_EQ(::chmod(roots.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(closed.c_str(), 0555), 0);
    ASSERT_TRUE(Files::write(foreignLock / SingleCopy::lockName, ""));
    ASSERT_EQ(::chmod((foreignLock / SingleCopy::lockName).c_str(), 0600), 0);
    for (const Path& folder : {closed, foreignLock}) ASSERT_EQ(::chown(folder.c_str(), other->uid, other->gid), 0);
    const std::pair<Path, SingleCopy::Refusal> refusals[] = {
        {roots, SingleCopy::Refusal::folderOfAnother},
        {closed, SingleCopy::Refusal::folderNotWritable},
        {foreignLock, SingleCopy::Refusal::lockOfAnother},
    };
    for (const auto& [folder, cause] : refusals)
        EXPECT_TRUE(asAccount(*other, [&] {
            const SingleCopy::Outcome outcome = SingleCopy::claim(folder, std::nullopt);
            return outcome.claim == SingleCopy::Claim::failed && outcome.why == cause &&
                   (cause == SingleCopy::Refusal::folderNotWritable || outcome.account.starts_with("root (0)"));
        })) << folder;

    // A start as root on a player's folder, or on a new one inside it, is refused at once and changes nothing.
    char name[] = "/tmp/taltrove-player-XXXXXX";
    ASSERT_TRUE(::mkdtemp(name));
    const Path players = name;
    ASSERT_TRUE(Files::write(players / "data/settings.json", "{}\n"));
    for (const Path& path : {players, players / "data", players / "data/settings.json"})
        ASSERT_EQ(::chown(path.c_str(), other->uid, other->gid), 0);
    const auto everything = [&] {
        std::vector<std::pair<std::string, uid_t>> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator{players}) {
            struct stat status {};
            ::lstat(entry.path().c_str(), &status);
            found.emplace_back(entry.path().native(), status.st_uid);
        }
        std::ranges::sort(found);
        return found;
    };
    const auto before = everything();
    const std::pair<Path, const char*> starts[] = {
        {players / "data", "belongs to the account"},
        {players / "data/new/taltrove", "would be made inside"},
    };
    for (const auto& [folder, cause] : starts) {
        Start asRoot{{"--data-dir", folder.native()}, scratch.path / "root.txt"};
        EXPECT_EQ(asRoot.finish(), 1) << asRoot.errors();
        EXPECT_THAT(asRoot.errors(), HasSubstr(cause));
        EXPECT_THAT(asRoot.errors(), HasSubstr(other->name));
        EXPECT_EQ(everything(), before) << "the root start changed the player's folder";
    }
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
    // The copy's frame never waits for them: it takes well under a millisecond, so even a short wait for each of the
    // nine would show far above any noise.
    const auto before = std::chrono::steady_clock::now();
    EXPECT_FALSE(SingleCopy::receive());
    EXPECT_FALSE(SingleCopy::receive());
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(40))
        << "a frame waited for starts that are slow to send";
    send(slow, address.substr(10) + '\0');
    EXPECT_FALSE(SingleCopy::receive()) << "queued before its start confirmed";
    EXPECT_EQ(answerOn(slow), 'R');
    EXPECT_FALSE(SingleCopy::queue().first());
    send(slow, "C");
    EXPECT_TRUE(SingleCopy::receive());
    EXPECT_EQ(SingleCopy::queue().first(), address);
    EXPECT_EQ(answerOn(slow), 'Q');

    // One that gives up before it confirms leaves its place free and nothing queued.
    SingleCopy::queue().takeFirst();
    for (std::size_t i = 0; i + 1 < HandOverQueue::mostWaiting; ++i) ASSERT_TRUE(SingleCopy::queue().add("waiting"));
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
    EXPECT_EQ(SingleCopy::queue().size(), HandOverQueue::mostWaiting - 1);
    for (const int connection : silent) ::close(connection);
    for (const int connection : {slow, last, tooMany}) ::close(connection);
}

/// A copy that ends after the start has confirmed, before it has queued the file, has not taken it: the start says so.
/// One that keeps a place and then stops answering, as a stopped or hung copy does, holds the start only so long, and
/// the start says that the file may still be offered.
TEST_F(HandOver, AStartIsToldYesOnlyOnceItsFileIsQueuedAndWaitsNoLongerThanItSays) {
    // This test is the copy: it holds the lock of a folder of its own and answers on its socket by hand.
    const Path folder = scratch.path / "ending";
    ASSERT_TRUE(Files::createFolders(folder));
    const int lock = ::open((folder / SingleCopy::lockName).c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
    const Address address{folder / SingleCopy::socketName};
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_EQ(::bind(listener, address.get(), address.length), 0) << std::strerror(errno);
    ASSERT_EQ(::listen(listener, 1), 0);

    const std::string file = (scratch.path / "Terrain01~Late~.kvsavlocat").native();
    ASSERT_TRUE(Files::write(file, "\nversion=12\n"));
    for (const bool doesEnd : {true, false}) {
        const auto started = std::chrono::steady_clock::now();
        Start start({"--data-dir", folder.native(), file}, scratch.path / "errors.txt");
        pollfd incoming{.fd = listener, .events = POLLIN, .revents = 0};
        ASSERT_EQ(::poll(&incoming, 1, 30'000), 1) << "the start did not connect";
        const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        std::string received;
        for (char byte = 1; byte != 0 && ::recv(connection, &byte, 1, 0) == 1;) received += byte;
        EXPECT_EQ(received, file + '\0');
        send(connection, "R");
        char confirmation = 0;
        EXPECT_EQ(::recv(connection, &confirmation, 1, 0), 1);
        EXPECT_EQ(confirmation, 'C');
        if (doesEnd) ::close(connection);  // as a copy that quits, before its next frame would have queued the file

        EXPECT_EQ(start.finish(), 1) << "told yes for a file that was never queued";
        const auto waited = std::chrono::steady_clock::now() - started;
        EXPECT_LT(waited, std::chrono::seconds{SingleCopy::longestWaitSeconds + 5});
        EXPECT_THAT(start.errors(), HasSubstr(doesEnd ? "It ended before it took the file"
                                                      : "It has been sent the file, and may still offer it"));
        if (!doesEnd) ::close(connection);
    }
    for (const int descriptor : {listener, lock}) ::close(descriptor);
}

TEST_F(HandOver, AnotherAccountCanNeitherReachNorTakeItsSocket) {
    TALTROVE_AS_ROOT_OR_SKIP("needs another account, which only root can make");
    std::string why;
    const std::optional<OtherAccount> other = OtherAccount::make(why);
    if (!other) GTEST_SKIP() << why;
    // The scratch folder itself may be closed to others; the data folder must be so on its own.
    ASSERT_EQ(::chmod(scratch.path.c_str(), 0755), 0);
    const Path folder = scratch.path / "player";
    ASSERT_EQ(SingleCopy::claim(folder, std::nullopt).claim, SingleCopy::Claim::taken);
    std::vector<Address> targets = listeningAddresses();
    ASSERT_EQ(targets.size(), 1u) << "this copy listens nowhere, or in more than one place";
    targets.emplace_back(folder / SingleCopy::socketName);

    for (const Address& target : targets)
        EXPECT_FALSE(asAccount(*other,
                               [&] {
                                   const int connection = ::socket(AF_UNIX, SOCK_STREAM, 0);
                                   return ::connect(connection, target.get(), target.length) == 0;
                               }))
            << "the other account reached the running copy on " << target.shown();

    // While no copy runs, the other account tries to take the addresses for itself, and keeps what it got.
    ASSERT_EQ(SingleCopy::claim(dataFolder, std::nullopt).claim, SingleCopy::Claim::taken);
    EXPECT_FALSE(isSocket(folder / SingleCopy::socketName)) << "the copy left its socket behind";
    int report[2];
    ASSERT_EQ(::pipe2(report, O_CLOEXEC), 0);
    std::fflush(nullptr);
    const pid_t squatter = fork();
    if (squatter == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(other->gid) != 0 || setuid(other->uid) != 0) _exit(125);
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const bool isTaken =
                ::bind(listener, targets[i].get(), targets[i].length) == 0 && ::listen(listener, 8) == 0;
            ::write(report[1], isTaken ? "+" : "-", 1);
        }
        while (true) ::pause();
    }
    ::close(report[1]);
    for (const Address& target : targets) {
        char taken = 0;
        ASSERT_EQ(::read(report[0], &taken, 1), 1);
        EXPECT_EQ(taken, '-') << "the other account took " << target.shown();
    }
    ::close(report[0]);

    // The player's copy starts again, and a later start hands it a file.
    ASSERT_EQ(SingleCopy::claim(folder, std::nullopt).claim, SingleCopy::Claim::taken);
    const Path file = scratch.path / "Terrain01~Secret~.kvsavlocat";
    const HandedOver start = handOverToThisCopy(folder, file);
    EXPECT_EQ(start.exitCode, 0) << start.errors;
    EXPECT_EQ(SingleCopy::queue().first(), file.native());
    kill(squatter, SIGKILL);
    waitpid(squatter, nullptr, 0);
}

/// Whoever answers on the socket of a folder that the player may use must be the player's own copy: a start never
/// hands its file to another account's program, and says whose it is, whether it can reach that program or not.
TEST_F(HandOver, AStartRefusesAListenerOfAnotherAccountAndNamesIt) {
    TALTROVE_AS_ROOT_OR_SKIP("needs other accounts, which only root can make");
    std::string why;
    std::optional<OtherAccount> other = OtherAccount::make(why), player = OtherAccount::make(why);
    if (!other || !player) GTEST_SKIP() << why;
    ASSERT_EQ(::chmod(scratch.path.c_str(), 0755), 0);
    const Path file = scratch.path / "Terrain01~Mine~.kvsavlocat";
    ASSERT_TRUE(Files::write(file, "\nversion=12\n"));
    // Root reaches a socket of any mode and learns its account from the connection; the player cannot reach one of
    // another account's alone, and learns its account from the file.
    const struct {
        const OtherAccount* starter;
        int socketMode;
    } cases[] = {{nullptr, 0777}, {&*player, 0600}};
    for (const auto& [starter, socketMode] : cases) {
        // The starter's folder, opened to all, where the other account holds the lock and listens.
        const Path folder = scratch.path / fmt::format("open-{:o}", socketMode);
        ASSERT_TRUE(Files::write(folder / SingleCopy::lockName, ""));
        ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
        ASSERT_EQ(::chmod((folder / SingleCopy::lockName).c_str(), 0644), 0);
        for (const Path& path : {folder, folder / SingleCopy::lockName}) {
            if (starter) {
                ASSERT_EQ(::chown(path.c_str(), starter->uid, starter->gid), 0);
            }
        }
        int ready[2];
        ASSERT_EQ(::pipe2(ready, O_CLOEXEC), 0);
        std::fflush(nullptr);
        const pid_t listener = fork();
        if (listener == 0) {
            if (setgroups(0, nullptr) != 0 || setgid(other->gid) != 0 || setuid(other->uid) != 0) _exit(125);
            const int lock = ::open((folder / SingleCopy::lockName).c_str(), O_RDONLY);
            const Address address{folder / SingleCopy::socketName};
            const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const bool isListening =
                lock >= 0 && ::flock(lock, LOCK_EX) == 0 && ::bind(socket, address.get(), address.length) == 0 &&
                ::chmod((folder / SingleCopy::socketName).c_str(), mode_t(socketMode)) == 0 && ::listen(socket, 8) == 0;
            ::write(ready[1], isListening ? "+" : "-", 1);
            while (true) ::accept(socket, nullptr, nullptr);  // and never answers
        }
        ::close(ready[1]);
        char isListening = 0;
        ASSERT_EQ(::read(ready[0], &isListening, 1), 1);
        ASSERT_EQ(isListening, '+');
        Start start{{"--data-dir", folder.native(), file.native()},
                    scratch.path / "start.txt",
                    "/dev/null",
                    starter ? std::optional{starter->uid} : std::nullopt};
        EXPECT_EQ(start.finish(), 1);
        EXPECT_THAT(start.errors(), HasSubstr(fmt::format("runs under the account {} (", other->name)))
            << "socket mode " << socketMode;
        kill(listener, SIGKILL);
        waitpid(listener, nullptr, 0);
        ::close(ready[0]);
    }
}

TEST_F(HandOver, WorksOnAFolderWhosePathIsLongerThanASocketAddress) {
    Path folder = scratch.path;
    while (folder.native().size() <= 2 * sizeof(sockaddr_un::sun_path)) folder /= "a-folder-with-a-long-name";
    ASSERT_EQ(SingleCopy::claim(folder, std::nullopt).claim, SingleCopy::Claim::taken);
    EXPECT_TRUE(isSocket(folder / SingleCopy::socketName));
    EXPECT_EQ(modeOf(folder / SingleCopy::socketName), 0600);
    const Path file = scratch.path / "Terrain01~Far~.kvsavlocat";
    const HandedOver start = handOverToThisCopy(folder, file);
    EXPECT_EQ(start.exitCode, 0) << start.errors;
    EXPECT_EQ(SingleCopy::queue().first(), file.native());
}

TEST_F(HandOver, TheSocketOfAKilledCopyIsReplacedAndOtherFilesInItsPlaceAreLeftAlone) {
    const Path folder = scratch.path / "other";
    const Path socket = folder / SingleCopy::socketName;
    {
        int script[2];
        ASSERT_EQ(::pipe2(script, O_CLOEXEC), 0);
        const Start killed{{"--data-dir", folder.native()},
                           scratch.path / "killed.txt",
                           fmt::format("/proc/{}/fd/{}", getpid(), script[0])};
        for (int tries = 0; tries < 600 && !isSocket(socket); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ::close(script[0]);
        ::close(script[1]);
    }  // killed at once
    ASSERT_TRUE(isSocket(socket)) << "the killed copy left no socket to replace";
    ASSERT_EQ(SingleCopy::claim(folder, std::nullopt).claim, SingleCopy::Claim::taken);
    const Path file = scratch.path / "Terrain01~Next~.kvsavlocat";
    const HandedOver start = handOverToThisCopy(folder, file);
    EXPECT_EQ(start.exitCode, 0) << start.errors;
    EXPECT_EQ(SingleCopy::queue().first(), file.native());

    // A copy that quits takes its socket with it.
    ASSERT_EQ(SingleCopy::claim(dataFolder, std::nullopt).claim, SingleCopy::Claim::taken);
    Start quitting{{"--data-dir", folder.native()}, scratch.path / "quitting.txt"};
    EXPECT_EQ(quitting.finish(), 0) << quitting.errors();
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(socket))) << "left behind on quitting";

    const Path outside = scratch.path / "outside";
    ASSERT_TRUE(Files::write(outside, "kept"));
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a file", [&] { ASSERT_TRUE(Files::write(socket, "kept")); }},
        {"a link", [&] { std::filesystem::create_symlink(outside, socket); }},
    };
    for (const auto& [what, plant] : cases) {
        plant();
        Start running{{"--data-dir", folder.native()}, scratch.path / "running.txt"};
        EXPECT_EQ(running.finish(), 0) << running.errors();
        EXPECT_THAT(running.errors(), HasSubstr("its .handover is not a socket")) << what;
        EXPECT_EQ(Files::read(socket), "kept") << what;
        std::filesystem::remove(socket);
    }
    EXPECT_EQ(Files::read(outside), "kept");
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
