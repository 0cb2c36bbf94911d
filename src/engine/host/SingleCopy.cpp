#include "engine/host/SingleCopy.h"

#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/host/Descriptor.h"
#include "engine/host/Log.h"

namespace taltrove {
namespace {

using namespace std::chrono_literals;
using WallClock = std::chrono::steady_clock;

/// How long a start waits for the running copy to keep a place for its file: that one may still be loading a large
/// location. Whatever it is told then, the start ends within `SingleCopy::longestWaitSeconds`.
constexpr auto answerTime = 10s;
/// How long a start looks for the listener of a copy that holds the lock but may not listen yet.
constexpr auto listenerSearchTime = 2s;
/// A start sends its address at once; one that has not done so by then is dropped.
constexpr auto sendingTime = 2s;
/// A start that was told it has a place confirms within its own `answerTime`; this is only for one that vanished
/// without closing. It is longer, so that a confirmation in time is always read before its connection is dropped.
constexpr auto confirmingTime = answerTime * 3;
/// Further starts wait in the listener's backlog until these are done with.
constexpr std::size_t mostPendingStarts = 32;
constexpr int backlog = 64;

/// The bytes of the exchange. The address itself ends with a zero byte, which no path or address contains.
constexpr char placeKept = 'R';
constexpr char noRoom = 'N';
constexpr char confirmed = 'C';
constexpr char queued = 'Q';
constexpr char notKept = 'K';  ///< confirmed, but the queue could not be kept in the data folder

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
    HandOverQueue queue;
};

/// Removes the socket file of a copy that quits or moves to another folder, while it still holds the lock, so that no
/// later start finds it and waits for an answer. Only its own: the file is looked at, never followed.
void stopListening(Claimed& state) {
    if (state.listener && state.listening == ::getpid()) {
        const std::string name{SingleCopy::socketName};
        struct stat status {};
        if (::fstatat(state.directory.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISSOCK(status.st_mode) && status.st_ino == state.socketFile)
            ::unlinkat(state.directory.get(), name.c_str(), 0);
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

/// An account as the player knows it: its name, and its number.
std::string accountName(uid_t account) {
    passwd entry{};
    passwd* found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(account, &entry, buffer, sizeof buffer, &found) == 0 && found)
        return fmt::format("{} ({})", found->pw_name, account);
    return fmt::format("number {}", account);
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

/// Only the holder of the lock comes here, so a socket file already in the folder was left by a copy that was
/// killed, and this one takes its place.
void listenIn(Claimed& state, const Path& folder) {
    const std::string name{SingleCopy::socketName};
    const int directory = state.directory.get();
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
    if (!listener || ::bind(listener.get(), reinterpret_cast<const sockaddr*>(&address), length) != 0)
        return cannotListen(std::strerror(errno));
    // The mode is set before anything can connect, by name and never through a link, in a folder that only this
    // account can change. Not with a narrower umask around the bind: that is the whole process's, and would also
    // narrow what another thread writes meanwhile.
    if (::fchmodat(directory, name.c_str(), 0600, AT_SYMLINK_NOFOLLOW) != 0 ||
        ::fstatat(directory, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        ::listen(listener.get(), backlog) != 0) {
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

/// One byte of the copy's answer, or none when it closed the connection or did not answer by `deadline`; `hasClosed`
/// tells the two apart.
std::optional<char> answerBy(int connection, WallClock::time_point deadline, bool& hasClosed) {
    char answer = 0;
    while (waitFor(connection, POLLIN, deadline)) {
        const ssize_t got = ::recv(connection, &answer, 1, MSG_DONTWAIT);
        if (got == 1) return answer;
        if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
            hasClosed = true;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

using Outcome = SingleCopy::Outcome;
using Refusal = SingleCopy::Refusal;
using Claim = SingleCopy::Claim;

struct Connection {
    Descriptor descriptor;
    Outcome refusal{Claim::busy};
};

/// The running copy holds the lock before it listens, so a start may find the one without the other for a moment;
/// a copy busy with a long frame leaves starts waiting in its backlog.
Connection connectTo(int directory, WallClock::time_point deadline) {
    socklen_t length = 0;
    const sockaddr_un address = addressIn(directory, length);
    const auto stopSearching = std::min(deadline, WallClock::now() + listenerSearchTime);
    while (true) {
        Descriptor connection{::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)};
        if (!connection) return {Descriptor{}, {Claim::busy, Refusal::systemFailure, {}, {}, std::strerror(errno)}};
        if (::connect(connection.get(), reinterpret_cast<const sockaddr*>(&address), length) == 0)
            return {std::move(connection)};
        const int error = errno;
        struct stat socket {};
        const bool isThere =
            ::fstatat(directory, std::string{SingleCopy::socketName}.c_str(), &socket, AT_SYMLINK_NOFOLLOW) == 0;
        if ((error == EACCES || error == EPERM) && isThere && socket.st_uid != ::geteuid())
            return {Descriptor{}, {Claim::busy, Refusal::listenerOfAnother, accountName(socket.st_uid)}};
        const bool isQueueFull = error == EAGAIN;
        if (WallClock::now() > (isQueueFull ? deadline : stopSearching))
            return {Descriptor{}, {Claim::busy, isQueueFull ? Refusal::notAnsweredInTime : Refusal::notListening}};
        std::this_thread::sleep_for(20ms);
    }
}

/// The file that the player named, as any process names it: a relative path is completed with this start's working
/// folder, which the running copy does not share, and must lead to something. A "file:" address is passed as it is.
struct Resolved {
    std::string address;
    Outcome refusal{Claim::busy};
};
Resolved resolve(const std::string& file) {
    if (file.starts_with("file:")) return {file};
    Path path{file};
    if (path.is_relative()) {
        std::error_code error;
        const Path here = std::filesystem::current_path(error);
        if (error || here.empty()) return {{}, {Claim::busy, Refusal::startingFolderGone, {}, file}};
        path = here / path;
    }
    path = path.lexically_normal();
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return {{}, {Claim::busy, Refusal::fileNotFound, {}, path, std::strerror(errno)}};
    return {path.native()};
}

Outcome handOver(int directory, const std::string& file) {
    const auto started = WallClock::now();
    const auto answerDeadline = started + answerTime;
    const auto lastDeadline = started + std::chrono::seconds{SingleCopy::longestWaitSeconds};
    const Resolved resolved = resolve(file);
    if (resolved.address.empty()) return resolved.refusal;
    const std::string& address = resolved.address;
    if (address.size() > HandOverQueue::longestAddress || address.find('\0') != std::string::npos)
        return {Claim::busy, Refusal::nameTooLong};
    const Connection connection = connectTo(directory, answerDeadline);
    if (!connection.descriptor) return connection.refusal;
    const int socket = connection.descriptor.get();
    // Only this account can make the socket file in a folder that is its alone, but root can, and the player may
    // have made the folder open to others.
    const std::optional<uid_t> listener = accountOf(socket);
    if (listener != ::getuid())
        return listener ? Outcome{Claim::busy, Refusal::listenerOfAnother, accountName(*listener)}
                        : Outcome{Claim::busy, Refusal::listenerUnknown};
    if (!sendAll(socket, address + '\0', answerDeadline)) return {Claim::busy, Refusal::notAnsweredInTime};
    bool hasClosed = false;
    const std::optional<char> answer = answerBy(socket, answerDeadline, hasClosed);
    if (!answer) return {Claim::busy, hasClosed ? Refusal::refused : Refusal::notAnsweredInTime};
    if (*answer == noRoom) return {Claim::busy, Refusal::queueFull};
    // Confirms only while it still waits, so that the copy queues only the files whose starts are still there to be
    // told. Past this, only the copy's answer tells whether the file was kept.
    if (*answer != placeKept || WallClock::now() >= answerDeadline || ::send(socket, &confirmed, 1, MSG_NOSIGNAL) != 1)
        return {Claim::busy, Refusal::notAnsweredInTime};
    hasClosed = false;
    const std::optional<char> taken = answerBy(socket, lastDeadline, hasClosed);
    if (taken == queued) return {Claim::handedOver};
    if (taken == notKept) return {Claim::busy, Refusal::notKept};
    if (hasClosed) return {Claim::busy, Refusal::endedBeforeTaking};
    return {Claim::unanswered, Refusal::mayStillBeOffered};
}

void answer(int connection, char byte) {
    ::send(connection, &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
}

/// Takes in what a start has sent so far. False when it is done with, whatever the outcome.
bool goOn(Start& start, HandOverQueue& queue) {
    char buffer[1024];
    while (true) {
        const ssize_t got = ::recv(start.connection.get(), buffer, sizeof buffer, MSG_DONTWAIT);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        if (got <= 0) {  // closed, or broken: it has given up
            if (start.address) queue.release();
            return false;
        }
        if (start.address) {
            if (buffer[0] != confirmed) {
                queue.release();
                return false;
            }
            Log::info("A later start handed over {}", *start.address);
            const FileStatus kept = queue.fill(std::move(*start.address));
            answer(start.connection.get(), kept ? queued : notKept);
            return false;
        }
        start.received.append(buffer, std::size_t(got));
        const std::size_t end = start.received.find('\0');
        if (end == std::string::npos) {
            if (start.received.size() > HandOverQueue::longestAddress) return false;
            continue;
        }
        // Nothing may follow the address before its answer.
        if (end == 0 || end + 1 != start.received.size()) return false;
        start.received.pop_back();
        if (!queue.reserve()) {
            answer(start.connection.get(), noRoom);
            queue.leaveOut(std::move(start.received));  // the start says so too, where perhaps no one reads it
            return false;
        }
        start.address = std::move(start.received);
        answer(start.connection.get(), placeKept);
    }
    // Read first and only then look at the time, so that a confirmation that came in time is never lost.
    if (WallClock::now() - start.since <= (start.address ? confirmingTime : sendingTime)) return true;
    if (start.address) queue.release();
    return false;
}

/// Names what keeps the lock file from being opened.
Outcome whyNotOpened(int folder, int error) {
    struct stat status {};
    const bool exists = ::fstatat(folder, std::string{SingleCopy::lockName}.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists && !S_ISREG(status.st_mode)) return {Claim::failed, Refusal::lockNotPlain};
    if (exists && status.st_uid != ::geteuid())
        return {Claim::failed, Refusal::lockOfAnother, accountName(status.st_uid)};
    if (!exists && (error == EACCES || error == EPERM || error == EROFS))
        return {Claim::failed, Refusal::folderNotWritable};
    return {Claim::failed, Refusal::systemFailure, {}, {}, std::strerror(error)};
}

/// Why this account may not use the lock that it opened, if it may not: the lock is checked as it was opened, never
/// again by its name, and nothing is changed through a path. A lock with a second name could be another file's, which
/// a change of its mode would change too.
Refusal whyNotUsable(int lock, std::string& account) {
    struct stat status {};
    if (::fstat(lock, &status) != 0 || !S_ISREG(status.st_mode)) return Refusal::lockNotPlain;
    if (status.st_nlink != 1) return Refusal::lockLinked;
    if (status.st_uid != ::geteuid()) {
        account = accountName(status.st_uid);
        return Refusal::lockOfAnother;
    }
    if ((status.st_mode & 077) != 0) ::fchmod(lock, 0600);
    return Refusal::none;
}

/// The nearest folder on the way to `folder` that exists.
Path nearestExisting(const Path& folder, struct stat& status) {
    std::error_code error;
    Path at = std::filesystem::absolute(folder, error).lexically_normal();
    while (::stat(at.c_str(), &status) != 0 && at.has_relative_path()) at = at.parent_path();
    return at;
}

struct OpenedFolder {
    Descriptor descriptor;
    Outcome refusal{Claim::failed};
};

/// The data folder, made for this account alone when the game makes it. A folder of another account's is never
/// written into, nor one made inside it: what root wrote there would then be out of its owner's reach.
OpenedFolder openFolder(const Path& folder) {
    struct stat status {};
    std::error_code error;
    const Path existing = nearestExisting(folder, status);
    const bool isThere = existing == std::filesystem::absolute(folder, error).lexically_normal();
    if (isThere && status.st_uid != ::geteuid())
        return {Descriptor{}, {Claim::failed, Refusal::folderOfAnother, accountName(status.st_uid), folder}};
    if (!isThere && ::geteuid() == 0 && status.st_uid != 0)
        return {Descriptor{}, {Claim::failed, Refusal::insideAnothersFolder, accountName(status.st_uid), existing}};
    if (!isThere) {
        if (folder.has_parent_path()) (void)Files::createFolders(folder.parent_path());
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
            const bool isForbidden = errno == EACCES || errno == EPERM || errno == EROFS;
            return {Descriptor{},
                    {Claim::failed,
                     isForbidden ? Refusal::folderNotWritable : Refusal::folderNotMade,
                     {},
                     folder,
                     std::strerror(errno)}};
        }
    }
    Descriptor opened{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (!opened) return {Descriptor{}, {Claim::failed, Refusal::systemFailure, {}, folder, std::strerror(errno)}};
    // It may have been swapped meanwhile; what counts is the folder that was opened.
    if (::fstat(opened.get(), &status) != 0 || status.st_uid != ::geteuid())
        return {Descriptor{}, {Claim::failed, Refusal::folderOfAnother, accountName(status.st_uid), folder}};
    return {std::move(opened)};
}

}  // namespace

SingleCopy::Outcome SingleCopy::claim(const Path& folder, const std::optional<std::string>& file) {
    Claimed& state = claimed();
    std::error_code error;
    const Path canonical = std::filesystem::weakly_canonical(folder, error);
    if (state.lock && state.folder == canonical) return {Claim::taken};

    OpenedFolder directory = openFolder(folder);
    if (!directory.descriptor) return directory.refusal;
    const int folderDescriptor = directory.descriptor.get();
    // Reading is all that a lock needs; a file that only this account may read keeps others from holding it.
    Descriptor lock{::openat(folderDescriptor, std::string{lockName}.c_str(),
                             O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600)};
    if (!lock) return whyNotOpened(folderDescriptor, errno);
    std::string account;
    if (const Refusal why = whyNotUsable(lock.get(), account); why != Refusal::none)
        return {Claim::failed, why, account};
    if (::flock(lock.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) return {Claim::failed, Refusal::systemFailure, {}, {}, std::strerror(errno)};
        if (file) return handOver(folderDescriptor, *file);
        return {Claim::busy};
    }
    stopListening(state);  // while the lock on the folder before is still held
    state.folder = canonical;
    state.directory = std::move(directory.descriptor);
    state.lock = std::move(lock);
    state.queue.keepIn(folder / HandOverQueue::fileName);
    listenIn(state, folder);
    return {Claim::taken};
}

bool SingleCopy::receive() {
    Claimed& state = claimed();
    if (!state.listener) return false;
    const std::size_t waiting = state.queue.size();
    while (state.starts.size() < mostPendingStarts) {
        Descriptor connection{::accept4(state.listener.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)};
        if (!connection) break;
        if (accountOf(connection.get()) == ::getuid())
            state.starts.push_back({std::move(connection), WallClock::now(), {}, {}});
    }
    std::erase_if(state.starts, [&](Start& start) { return !goOn(start, state.queue); });
    return state.queue.size() > waiting;
}

HandOverQueue& SingleCopy::queue() {
    return claimed().queue;
}

}  // namespace taltrove
