#include "engine/host/SingleCopy.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "engine/host/Host.h"
#include "engine/host/Log.h"

namespace taltrove {
namespace {

using namespace std::chrono_literals;

/// How long a start waits for the running copy to take its file: that one may still be loading a large location.
constexpr auto answerTime = 10s;
/// A running copy gives a connection no longer than this within a frame.
constexpr int sendingMilliseconds = 200;
constexpr std::size_t longestAddress = 8192;
constexpr char received = '1';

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

struct Claimed {
    Path folder;
    Descriptor lock, listener;
};

Claimed& claimed() {
    static Claimed state;
    return state;
}

/// An abstract socket, which vanishes with its process, named after the folder's real path and the user.
sockaddr_un addressOf(const Path& folder, socklen_t& length) {
    std::error_code error;
    const std::string real = std::filesystem::weakly_canonical(folder, error).native();
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (const unsigned char byte : real) hash = (hash ^ byte) * 1099511628211ull;
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    const std::string name = fmt::format("taltrove-{}-{:016x}", ::getuid(), hash);
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    return address;
}

Descriptor listenOn(const Path& folder) {
    socklen_t length = 0;
    const sockaddr_un address = addressOf(folder, length);
    Descriptor listener{::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)};
    if (!listener || ::bind(listener.number, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
        ::listen(listener.number, 8) != 0) {
        Log::warning("No later start can hand a file over: {}", std::strerror(errno));
        return Descriptor{};
    }
    return listener;
}

/// Only a program of the same user may hand a file over.
bool isSameUser(int connection) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

bool sendAll(int connection, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno != EINTR) return false;
        if (sent > 0) bytes.remove_prefix(std::size_t(sent));
    }
    return true;
}

/// The running copy holds the lock before it listens, so a start may find the one without the other for a moment.
Descriptor connectTo(const Path& folder) {
    socklen_t length = 0;
    const sockaddr_un address = addressOf(folder, length);
    const auto giveUp = std::chrono::steady_clock::now() + 2s;
    while (true) {
        Descriptor connection{::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)};
        if (connection && ::connect(connection.number, reinterpret_cast<const sockaddr*>(&address), length) == 0)
            return connection;
        if (std::chrono::steady_clock::now() > giveUp) return Descriptor{};
        std::this_thread::sleep_for(20ms);
    }
}

bool handOver(const Path& folder, std::string file) {
    if (!file.starts_with("file:")) {
        std::error_code error;
        file = std::filesystem::absolute(file, error).native();  // the running copy has a working folder of its own
    }
    const Descriptor connection = connectTo(folder);
    if (!connection || !sendAll(connection.number, file) || ::shutdown(connection.number, SHUT_WR) != 0) return false;
    pollfd answer{.fd = connection.number, .events = POLLIN, .revents = 0};
    char reply = 0;
    return ::poll(&answer, 1, int(std::chrono::milliseconds(answerTime).count())) == 1 &&
           ::recv(connection.number, &reply, 1, 0) == 1 && reply == received;
}

std::optional<std::string> readAll(int connection) {
    std::string address;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(sendingMilliseconds);
    char buffer[1024];
    while (address.size() <= longestAddress) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - std::chrono::steady_clock::now());
        pollfd incoming{.fd = connection, .events = POLLIN, .revents = 0};
        if (left.count() <= 0 || ::poll(&incoming, 1, int(left.count())) != 1) return std::nullopt;
        const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
        if (got == 0) return address;
        if (got < 0 && errno != EINTR) return std::nullopt;
        if (got > 0) address.append(buffer, std::size_t(got));
    }
    return std::nullopt;
}

}  // namespace

SingleCopy::Claim SingleCopy::claim(const Path& folder, const std::optional<std::string>& file) {
    Claimed& state = claimed();
    std::error_code error;
    const Path canonical = std::filesystem::weakly_canonical(folder, error);
    if (state.lock && state.folder == canonical) return Claim::taken;

    if (!Files::createFolders(folder)) return Claim::failed;
    Descriptor lock{::open((folder / lockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644)};
    if (!lock) return Claim::failed;
    if (::flock(lock.number, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) return Claim::failed;
        return file && handOver(folder, *file) ? Claim::handedOver : Claim::busy;
    }
    state = {canonical, std::move(lock), listenOn(folder)};
    return Claim::taken;
}

bool SingleCopy::receive() {
    const Claimed& state = claimed();
    if (!state.listener) return false;
    bool hasReceived = false;
    while (true) {
        const Descriptor connection{::accept4(state.listener.number, nullptr, nullptr, SOCK_CLOEXEC)};
        if (!connection) return hasReceived;
        if (!isSameUser(connection.number)) continue;
        std::optional<std::string> address = readAll(connection.number);
        if (!address || address->empty()) continue;
        Log::info("A later start handed over {}", *address);
        Host::handOver(std::move(address));
        sendAll(connection.number, std::string_view{&received, 1});
        hasReceived = true;
    }
}

}  // namespace taltrove
