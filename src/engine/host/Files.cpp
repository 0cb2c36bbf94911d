#include "engine/host/Files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "engine/host/Descriptor.h"
#include "engine/host/Host.h"
#include "engine/host/Log.h"

namespace taltrove {
namespace {

namespace fs = std::filesystem;

/// Larger than anything that the game reads or copies, which it refuses to hold in memory.
constexpr std::size_t largestFile = std::size_t{1} << 30;

/// Short and apart from the real name, so that the longest name a folder allows can still be written.
constexpr std::string_view temporaryPrefix = ".unfinished-";

Descriptor opened(const Path& path, int flags) {
    return Descriptor{::open(path.c_str(), flags | O_CLOEXEC, 0666)};
}

/// The reason, as far as a player can act on it, of a failed call whose error is `error`.
FileFailure failureOf(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return FileFailure::diskFull;
        case EACCES:
        case EPERM:
        case EROFS: return FileFailure::notWritable;
        case EEXIST:
        case EISDIR:
        case ENOTDIR:
        case ENOTEMPTY:
        case ELOOP: return FileFailure::inTheWay;
        default: return FileFailure::other;
    }
}

/// Why `file` cannot be read as a game file, when it is not a regular file that this account may read.
FileFailure unreadable(const Path& file, int error) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return FileFailure::missing;
        return errno == EACCES ? FileFailure::notReadable : FileFailure::other;
    }
    if (S_ISDIR(status.st_mode)) return FileFailure::isFolder;
    if (!S_ISREG(status.st_mode)) return FileFailure::notAFile;
    return error == EACCES || error == EPERM ? FileFailure::notReadable : FileFailure::other;
}

bool isTemporary(const Path& file) {
    return file.filename().native().starts_with(temporaryPrefix);
}

bool writeAndFlush(const Path& file, std::string_view content) {
    const Descriptor out = opened(file, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    if (!out) return false;
    while (!content.empty()) {
        const ssize_t written = ::write(out.get(), content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(std::size_t(written));
    }
    return ::fsync(out.get()) == 0;
}

/// What a killed process left behind. Young ones are spared: another copy of the game may be writing them. Only the
/// game's own folders are tidied: one that the player linked elsewhere is not the game's to clean.
void removeIfAbandoned(const Path& temporary) {
    const auto written = Files::modificationTime(temporary);
    if (written && fs::file_time_type::clock::now() - *written > std::chrono::hours{1})
        Files::removeInside(Host::dataFolder(), temporary);
}

/// A regular file opened for reading, without blocking on a pipe or a device that bears its name.
class OpenedFile {
public:
    explicit OpenedFile(const Path& file) : in(opened(file, O_RDONLY | O_NONBLOCK)), openingError(in ? 0 : errno) {
        isRegular = in && ::fstat(in.get(), &status) == 0 && S_ISREG(status.st_mode);
    }

    explicit operator bool() const { return isRegular; }
    /// Why it is not open as a regular file.
    FileFailure failure(const Path& file) const { return unreadable(file, openingError); }
    std::size_t size() const { return std::size_t(status.st_size); }

    /// At most `wanted` bytes from the start; none when the system fails.
    std::optional<std::string> read(std::size_t wanted) const {
        std::string content(wanted, '\0');
        std::size_t filled = 0;
        while (filled < wanted) {
            const ssize_t got = ::read(in.get(), content.data() + filled, wanted - filled);
            if (got == 0) break;
            if (got < 0 && errno != EINTR) return std::nullopt;
            if (got > 0) filled += std::size_t(got);
        }
        content.resize(filled);
        return content;
    }

    /// Whether the file ends where the reads have come to.
    bool isAtEnd() const {
        char next = 0;
        ssize_t got = 0;
        while ((got = ::read(in.get(), &next, 1)) < 0 && errno == EINTR) {
        }
        return got == 0;
    }

private:
    const Descriptor in;
    const int openingError;
    struct stat status {};
    bool isRegular = false;
};

}  // namespace

std::optional<std::string> Files::read(const Path& file, std::size_t maxBytes) {
    if (!isFile(file)) return std::nullopt;
    const OpenedFile in{file};
    const std::size_t size = in ? std::min(in.size(), maxBytes) : 0;
    if (!in || size > largestFile) return std::nullopt;
    return in.read(size);
}

FileContent Files::readWhole(const Path& file, std::size_t largest) {
    if (!isFile(file)) return {.failure = unreadable(file, 0)};  // opening a device could already act on it
    const OpenedFile in{file};
    if (!in) return {.failure = in.failure(file)};
    if (in.size() > largest) return {.failure = FileFailure::tooLarge};
    // A file that is still being written is refused as it is read: the part read would not be all of it.
    std::optional<std::string> content = in.read(in.size());
    if (!content) return {.failure = FileFailure::other};
    if (content->size() != in.size() || !in.isAtEnd()) return {.failure = FileFailure::changing};
    return {.bytes = std::move(*content)};
}

namespace {

/// Puts the temporary file in the place of `file`, or beside nothing at all when `mayReplace` is false.
bool place(const Path& temporary, const Path& file, bool mayReplace) {
    if (mayReplace) return ::rename(temporary.c_str(), file.c_str()) == 0;
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system that cannot refuse in a rename can in a link, which fails on any name that exists.
    if (::link(temporary.c_str(), file.c_str()) != 0) return false;
    ::unlink(temporary.c_str());
    return true;
}

FileStatus writeAs(const Path& file, std::string_view content, bool mayReplace) {
    const Path folder = file.has_parent_path() ? file.parent_path() : Path{"."};
    const Path temporary = folder / fmt::format("{}{}", temporaryPrefix, ::gettid());
    if (const FileStatus folderMade = Files::createFolders(folder); !folderMade) return folderMade;
    if (!writeAndFlush(temporary, content) || !place(temporary, file, mayReplace)) {
        const int reason = errno;
        Log::warning("Could not write {}: {}", file.native(), std::strerror(reason));
        Files::remove(temporary);
        return failureOf(reason);
    }
    // Makes the rename itself survive a power cut. Not every file system can, and the file is whole either way.
    if (const Descriptor directory = opened(folder, O_RDONLY | O_DIRECTORY)) ::fsync(directory.get());
    return {};
}

}  // namespace

FileStatus Files::write(const Path& file, std::string_view content) {
    return writeAs(file, content, true);
}

FileStatus Files::copy(const Path& from, const Path& to) {
    const FileContent content = readWhole(from, largestFile);
    return content ? write(to, content.bytes) : FileStatus{content.failure};
}

FileStatus Files::writeAsNew(const Path& file, std::string_view content) {
    return writeAs(file, content, false);
}

bool Files::remove(const Path& file) {
    return ::unlink(file.c_str()) == 0;
}

namespace {

/// The folder that holds `path` inside `root`, opened step by step without following any link, and the last name
/// of the way; none when the way leaves `root` or passes a link. What is opened so is the folder itself, even if a
/// step is swapped for a link meanwhile.
std::optional<std::pair<int, std::string>> openWayTo(const Path& root, const Path& path) {
    std::error_code error;
    const Path start = fs::absolute(root, error).lexically_normal();
    const Path way = fs::absolute(path, error).lexically_normal().lexically_relative(start);
    if (error || way.empty() || *way.begin() == ".." || way == "." || !way.has_filename()) return std::nullopt;
    int folder = ::open(start.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (const Path& step : way.parent_path()) {
        if (folder < 0) return std::nullopt;
        const int next = ::openat(folder, step.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(folder);
        folder = next;
    }
    if (folder < 0) return std::nullopt;
    return std::pair{folder, way.filename().native()};
}

}  // namespace

bool Files::removeInside(const Path& root, const Path& path) {
    const auto way = openWayTo(root, path);
    if (!way) return false;
    const auto& [folder, name] = *way;
    struct stat status {};
    bool isRemoved = false;
    // Neither call follows a link: one put in the place of the entry meanwhile is at most removed itself.
    if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISDIR(status.st_mode))
            isRemoved = ::unlinkat(folder, name.c_str(), AT_REMOVEDIR) == 0;
        else if (S_ISREG(status.st_mode))
            isRemoved = ::unlinkat(folder, name.c_str(), 0) == 0;
    }
    ::close(folder);
    return isRemoved;
}

FileStatus Files::createFolders(const Path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (isFolder(folder)) return {};
    return error ? failureOf(error.value()) : FileFailure::inTheWay;
}

bool Files::isFile(const Path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool Files::isFolder(const Path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

std::vector<Path> Files::list(const Path& folder) {
    std::vector<Path> files;
    std::error_code error, ignored;
    for (fs::directory_iterator at{folder, error}; !error && at != fs::directory_iterator{}; at.increment(error)) {
        if (isTemporary(at->path()))
            removeIfAbandoned(at->path());
        else if (at->is_regular_file(ignored))
            files.push_back(at->path());
    }
    std::ranges::sort(files, {}, [](const Path& file) -> const std::string& { return file.native(); });
    return files;
}

std::optional<fs::file_time_type> Files::modificationTime(const Path& file) {
    std::error_code error;
    const auto time = fs::last_write_time(file, error);
    return error ? std::nullopt : std::optional{time};
}

}  // namespace taltrove
