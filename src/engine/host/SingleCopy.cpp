#include "engine/host/SingleCopy.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/host/Host.h"
#include "engine/host/Log.h"

namespace taltrove {
namespace {

using namespace std::chrono_literals;
using WallClock = std::chrono::steady_clock;

/// How long a start waits for the running copy to take its file: that one may still be loading a large location.
constexpr auto answerTime = 10s;
/// How long a start looks for the listener of a copy that holds the lock but may not listen yet.
constexpr auto listenerSearchTime = 2s;
/// A start sends its address at once; one that has not done so by then is dropped.
constexpr auto sendingTime = 2s;
/// A start that was told it has a place confirms within its own `answerTime`; this is only for one that vanished
/// without closing. It is longer, so that a confirmation in time is always read before its connection is dropped.
constexpr auto confirmingTime = answerTime * 3;
constexpr std::size_t longestAddress = 8192;
/// Further starts wait in the listener's backlog until these are done with.
constexpr std::size_t mostPendingStarts = 32;
constexpr int backlog = 64;

/// The bytes of the exchange. The address itself ends with a zero byte, which no path or address contains.
constexpr char placeKept = 'R';
constexpr char noRoom = 'N';
constexpr char confirmed = 'C';
constexpr char queued = 'Q';

class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) : number(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(number, other.number);
        return *this;
    }
    ~Descriptor() {
        if (number >= 0) ::close(number);
    }

    explicit operator bool() const { return number >= 0; }

    int number;
};

/// A later start that has connected and not yet finished its exchange.
struct Start {
    Descriptor connection;
    WallClock::time_point since;
    std::string received;
    std::optional<std::string> address;  // once it is whole and a place is kept for it
};

struct Claimed {
    ~Claimed();

    Path folder;
    Descriptor directory, lock, listener;
    /// The socket file that `listener` is bound to, and the process that bound it: a child that forked from this copy
    /// and quits leaves it alone.
    ino_t socketFile = 0;
    pid_t listening = 0;
    std::vector<Start> starts;
    std::string reason;
};

/// Removes the socket file of a copy that quits or moves to another folder, while it still holds the lock, so that no
/// later start finds it and waits for an answer. Only its own: the file is looked at, never followed.
void stopListening(Claimed& state) {
    if (state.listener && state.listening == ::getpid()) {
        const std::string name{SingleCopy::socketName};
        struct stat status {};
        if (::fstatat(state.directory.number, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISSOCK(status.st_mode) && status.st_ino == state.socketFile)
            ::unlinkat(state.directory.number, name.c_str(), 0);
    }
    state.listener = Descriptor{};
    state.starts.clear();
}

Claimed::~Claimed() {
    stopListening(*this);
}

Claimed& claimed() {
    static Claimed state;
    return state;
}

/// The socket file in the data folder, which the game makes open to this account alone. It is reached through the
/// folder's open descriptor: the address stays short whatever the length of the folder's path, and it names the very
/// folder that was locked, whatever is renamed on the way to it meanwhile.
sockaddr_un addressIn(int directory, socklen_t& length) {
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    const std::string path = fmt::format("/proc/self/fd/{}/{}", directory, SingleCopy::socketName);
    static_assert(sizeof "/proc/self/fd/2147483647/" + SingleCopy::socketName.size() < sizeof address.sun_path);
    std::memcpy(address.sun_path, path.data(), path.size());
    length = socklen_t(offsetof(sockaddr_un, sun_path) + path.size() + 1);
    return address;
}

/// The account of the process at the other end: for a start, the one that listens.
std::optional<uid_t> accountOf(int connection) {
    ucred peer{};
    socklen_t size = sizeof peer;
    if (::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) return std::nullopt;
    return peer.uid;
}

bool isSameUser(int connection) {
    return accountOf(connection) == ::getuid();
}

/// Only the holder of the lock comes here, so a socket file already in the folder was left by a copy that was
/// killed, and this one takes its place.
void listenIn(Claimed& state, const Path& folder) {
    const std::string name{SingleCopy::socketName};
    const int directory = state.directory.number;
    const auto cannotListen = [&](const std::string& why) {
        // The player would otherwise never learn why files opened later go nowhere.
        Log::error("No later start on {} can hand a file over to this copy: {}", folder.native(), why);
    };
    struct stat status {};
    if (::fstatat(directory, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISSOCK(status.st_mode)) return cannotListen(fmt::format("its {} is not a socket", name));
        if (::unlinkat(directory, name.c_str(), 0) != 0 && errno != ENOENT)
            return cannotListen(fmt::format("its old {} cannot be removed: {}", name, std::strerror(errno)));
    }
    socklen_t length = 0;
    const sockaddr_un address = addressIn(directory, length);
    Descriptor listener{::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)};
    if (!listener || ::bind(listener.number, reinterpret_cast<const sockaddr*>(&address), length) != 0)
        return cannotListen(std::strerror(errno));
    // The mode is set before anything can connect, by name and never through a link. Not with a narrower umask
    // around the bind: that is the whole process's, and would also narrow what another thread writes meanwhile.
    if (::fchmodat(directory, name.c_str(), 0600, AT_SYMLINK_NOFOLLOW) != 0 ||
        ::fstatat(directory, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        ::listen(listener.number, backlog) != 0) {
        const int error = errno;
        ::unlinkat(directory, name.c_str(), 0);
        return cannotListen(std::strerror(error));
    }
    state.listener = std::move(listener);
    state.socketFile = status.st_ino;
    state.listening = ::getpid();
}

/// Waits for `events` on a connection until `deadline`.
bool waitFor(int connection, short events, WallClock::time_point deadline) {
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - WallClock::now());
        if (left.count() < 0) return false;
        pollfd ready{.fd = connection, .events = events, .revents = 0};
        const int count = ::poll(&ready, 1, int(left.count()) + 1);
        if (count == 1) return true;
        if (count < 0 && errno != EINTR) return false;
    }
}

bool sendAll(int connection, std::string_view bytes, WallClock::time_point deadline) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            bytes.remove_prefix(std::size_t(sent));
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!waitFor(connection, POLLOUT, deadline)) return false;
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

/// The running copy holds the lock before it listens, so a start may find the one without the other for a moment;
/// a copy busy with a long frame leaves starts waiting in its backlog.
Descriptor connectTo(int directory, WallClock::time_point deadline, std::string& reason) {
    socklen_t length = 0;
    const sockaddr_un address = addressIn(directory, length);
    const auto stopSearching = std::min(deadline, WallClock::now() + listenerSearchTime);
    while (true) {
        Descriptor connection{::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)};
        if (!connection) {
            reason = std::strerror(errno);
            return connection;
        }
        if (::connect(connection.number, reinterpret_cast<const sockaddr*>(&address), length) == 0) return connection;
        const bool isQueueFull = errno == EAGAIN;
        if (WallClock::now() > (isQueueFull ? deadline : stopSearching)) {
            reason = isQueueFull ? "that copy did not answer in time" : "that copy does not listen for files";
            return Descriptor{};
        }
        std::this_thread::sleep_for(20ms);
    }
}

bool handOver(int directory, std::string file, std::string& reason) {
    const auto deadline = WallClock::now() + answerTime;
    if (!file.starts_with("file:")) {
        std::error_code error;
        file = std::filesystem::absolute(file, error).native();  // the running copy has a working folder of its own
    }
    if (file.size() > longestAddress || file.find('\0') != std::string::npos) {
        reason = "its name is too long";
        return false;
    }
    const Descriptor connection = connectTo(directory, deadline, reason);
    if (!connection) return false;
    // Only this account can make the socket file in a folder that is its alone, but root can, and the player may
    // have made the folder open to others.
    const std::optional<uid_t> listener = accountOf(connection.number);
    if (listener != ::getuid()) {
        reason = listener
                     ? fmt::format("the program that answers for the folder runs under another account ({})", *listener)
                     : "the program that answers for the folder cannot be identified";
        return false;
    }
    if (!sendAll(connection.number, file + '\0', deadline)) {
        reason = "that copy did not take the address";
        return false;
    }
    char answer = 0;
    ssize_t got = -1;
    while (waitFor(connection.number, POLLIN, deadline)) {
        got = ::recv(connection.number, &answer, 1, 0);
        if (got >= 0 || (errno != EINTR && errno != EAGAIN)) break;
    }
    if (got != 1) {
        reason = got == 0 ? "that copy refused it" : "that copy did not answer in time";
        return false;
    }
    if (answer == noRoom) {
        reason = fmt::format("that copy already has {} files waiting", Host::mostWaitingFiles);
        return false;
    }
    // Confirms only while it still waits, so that the copy queues exactly the files whose starts are told yes.
    if (answer != placeKept || WallClock::now() >= deadline ||
        ::send(connection.number, &confirmed, 1, MSG_NOSIGNAL) != 1) {
        reason = "that copy did not answer in time";
        return false;
    }
    // Once confirmed, the file is the copy's to queue, which it does in its next frame: this waits for that without a
    // time limit, as only the copy's end, quitting or killed, can keep it from answering, and that closes the
    // connection. So a start told yes always has its file queued, and one that is told no never has.
    char taken = 0;
    got = -1;
    while (true) {
        pollfd ready{.fd = connection.number, .events = POLLIN, .revents = 0};
        if (::poll(&ready, 1, -1) < 0 && errno != EINTR) break;
        got = ::recv(connection.number, &taken, 1, 0);
        if (got >= 0 || (errno != EINTR && errno != EAGAIN)) break;
    }
    if (got != 1 || taken != queued) {
        reason = "that copy ended before it took it";
        return false;
    }
    return true;
}

void answer(int connection, char byte) {
    ::send(connection, &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
}

/// Takes in what a start has sent so far. False when it is done with, whatever the outcome.
bool goOn(Start& start) {
    char buffer[1024];
    while (true) {
        const ssize_t got = ::recv(start.connection.number, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        if (got <= 0) {  // closed, or broken: it has given up
            if (start.address) Host::releaseHandOver();
            return false;
        }
        if (start.address) {
            if (buffer[0] != confirmed) {
                Host::releaseHandOver();
                return false;
            }
            Log::info("A later start handed over {}", *start.address);
            Host::handOverReserved(std::move(*start.address));
            answer(start.connection.number, queued);
            return false;
        }
        start.received.append(buffer, std::size_t(got));
        const std::size_t end = start.received.find('\0');
        if (end == std::string::npos) {
            if (start.received.size() > longestAddress) return false;
            continue;
        }
        // Nothing may follow the address before its answer.
        if (end == 0 || end + 1 != start.received.size()) return false;
        start.received.pop_back();
        if (!Host::reserveHandOver()) {
            answer(start.connection.number, noRoom);
            Host::leaveOut(std::move(start.received));  // the start says so too, where perhaps no one reads it
            return false;
        }
        start.address = std::move(start.received);
        answer(start.connection.number, placeKept);
    }
    // Read first and only then look at the time, so that a confirmation that came in time is never lost.
    if (WallClock::now() - start.since <= (start.address ? confirmingTime : sendingTime)) return true;
    if (start.address) Host::releaseHandOver();
    return false;
}

/// Names what keeps the lock file from being opened.
std::string whyNotOpened(int folder, int error) {
    struct stat status {};
    const bool exists = ::fstatat(folder, std::string{SingleCopy::lockName}.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists && !S_ISREG(status.st_mode)) return fmt::format("its {} is not a plain file", SingleCopy::lockName);
    if (exists && status.st_uid != ::getuid())
        return fmt::format("its {} belongs to another account ({}); remove it while no copy of the game runs",
                           SingleCopy::lockName, status.st_uid);
    if (!exists && (error == EACCES || error == EPERM || error == EROFS)) return "the folder is not writable";
    return std::strerror(error);
}

/// The data folder, made for this account alone when the game makes it.
Descriptor openFolder(const Path& folder, std::string& reason) {
    if (!Files::isFolder(folder)) {
        if (folder.has_parent_path()) Files::createFolders(folder.parent_path());
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
            reason = fmt::format("it cannot be made: {}", std::strerror(errno));
            return Descriptor{};
        }
    }
    Descriptor opened{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (!opened) reason = std::strerror(errno);
    return opened;
}

}  // namespace

SingleCopy::Claim SingleCopy::claim(const Path& folder, const std::optional<std::string>& file) {
    Claimed& state = claimed();
    state.reason.clear();
    std::error_code error;
    const Path canonical = std::filesystem::weakly_canonical(folder, error);
    if (state.lock && state.folder == canonical) return Claim::taken;

    Descriptor directory = openFolder(folder, state.reason);
    if (!directory) return Claim::failed;
    // Reading is all that a lock needs; a file that only this account may read keeps others from holding it.
    Descriptor lock{::openat(directory.number, std::string{lockName}.c_str(),
                             O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600)};
    struct stat status {};
    if (!lock) {
        state.reason = whyNotOpened(directory.number, errno);
        return Claim::failed;
    }
    if (::fstat(lock.number, &status) != 0 || !S_ISREG(status.st_mode)) {
        state.reason = fmt::format("its {} is not a plain file", lockName);
        return Claim::failed;
    }
    // A start as root on a player's folder leaves the lock to the player, who could not open it otherwise.
    struct stat folderStatus {};
    if (::geteuid() == 0 && ::fstat(directory.number, &folderStatus) == 0 && status.st_uid != folderStatus.st_uid &&
        ::fchown(lock.number, folderStatus.st_uid, folderStatus.st_gid) == 0)
        status.st_uid = folderStatus.st_uid;
    if (status.st_uid == ::geteuid() && (status.st_mode & 077) != 0) ::fchmod(lock.number, 0600);
    if (::flock(lock.number, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) {
            state.reason = std::strerror(errno);
            return Claim::failed;
        }
        if (status.st_uid != ::getuid())
            state.reason =
                fmt::format("its {} belongs to another account ({}), which may hold it", lockName, status.st_uid);
        else if (file && handOver(directory.number, *file, state.reason))
            return Claim::handedOver;
        return Claim::busy;
    }
    stopListening(state);  // while the lock on the folder before is still held
    state.folder = canonical;
    state.directory = std::move(directory);
    state.lock = std::move(lock);
    listenIn(state, folder);
    return Claim::taken;
}

const std::string& SingleCopy::reason() {
    return claimed().reason;
}

bool SingleCopy::receive() {
    Claimed& state = claimed();
    if (!state.listener) return false;
    const std::size_t waiting = Host::waitingFiles();
    while (state.starts.size() < mostPendingStarts) {
        Descriptor connection{::accept4(state.listener.number, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)};
        if (!connection) break;
        if (isSameUser(connection.number)) state.starts.push_back({std::move(connection), WallClock::now(), {}, {}});
    }
    std::erase_if(state.starts, [](Start& start) { return !goOn(start); });
    return Host::waitingFiles() > waiting;
}

}  // namespace taltrove
