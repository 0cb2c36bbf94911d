#pragma once

#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace taltrove {

using Path = std::filesystem::path;

/// Why a call of `Files` failed, as far as a player can act on it.
enum class FileFailure {
    none,
    missing,   ///< nothing bears the name
    notAFile,  ///< a pipe, a device or a socket
    isFolder,
    notReadable,  ///< this account may not read it
    changing,     ///< it grew or shrank while it was read
    tooLarge,
    diskFull,
    notWritable,
    inTheWay,  ///< the name is taken, by a file or a folder
    other,     ///< the system's, with nothing that a player could do about it
};

/// What a call that changes a file did. It tests as true on success, and otherwise says why not.
class FileStatus {
public:
    FileStatus(FileFailure why = FileFailure::none) : failure(why) {}
    explicit operator bool() const { return failure == FileFailure::none; }

    FileFailure failure;
};

/// A file read whole, or why it could not be. It tests as true when it was read.
struct FileContent {
    std::string bytes;
    FileFailure failure = FileFailure::none;

    explicit operator bool() const { return failure == FileFailure::none; }
};

/// File operations that report failure by their result, with its reason, and never throw.
class Files {
public:
    using Failure = FileFailure;

    /// The first `maxBytes` of a regular file; none for anything else, so a pipe or device never blocks.
    static std::optional<std::string> read(const Path& file,
                                           std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
    /// The whole of a regular file, from one opened descriptor, or why not: anything but a regular file is refused
    /// before it is opened for reading, and a file larger than `largest` by its size before any of it is read.
    static FileContent readWhole(const Path& file, std::size_t largest);
    /// Replaces the file as a whole, through a flushed temporary file and a rename, and creates its folders.
    /// Whatever happens meanwhile, the old or the new content is there afterwards.
    [[nodiscard]] static FileStatus write(const Path& file, std::string_view content);
    /// As `write`, with the whole content of another file as `readWhole` reads it.
    [[nodiscard]] static FileStatus copy(const Path& from, const Path& to);
    /// As `write`, but never replaces anything: when the name is taken, even at the last moment by another process,
    /// it fails with `inTheWay` and leaves what stands there.
    [[nodiscard]] static FileStatus writeAsNew(const Path& file, std::string_view content);
    static bool remove(const Path& file);
    /// Removes a regular file or an empty folder at `path`, which lies inside `root`, only when no part of the way
    /// from `root` to it is a symbolic link: a link is never followed out of `root`. A link itself is not removed.
    static bool removeInside(const Path& root, const Path& path);
    static FileStatus createFolders(const Path& folder);
    static bool isFile(const Path& path);
    static bool isFolder(const Path& path);
    /// The regular files in a folder, sorted, without the leftovers of interrupted writes.
    static std::vector<Path> list(const Path& folder);
    static std::optional<std::filesystem::file_time_type> modificationTime(const Path& file);
};

}  // namespace taltrove
