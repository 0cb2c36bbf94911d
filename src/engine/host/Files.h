#pragma once

#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace taltrove {

using Path = std::filesystem::path;

/// File operations that report failure by their result and never throw.
class Files {
public:
    /// Why the last call on this thread that changed a file, or read one whole, failed, as far as a player can act on
    /// it. Each such call sets it, also to `none` when it succeeds.
    enum class Failure { none, diskFull, notWritable, inTheWay, tooLarge, other };
    static Failure lastFailure();
    /// For a failure that is not a file call's, whose reason would be wrong.
    static void forgetFailure();

    /// The first `maxBytes` of a regular file; none for anything else, so a pipe or device never blocks.
    static std::optional<std::string> read(const Path& file,
                                           std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
    /// The whole of a regular file, from one opened descriptor; none for anything else, and for a file larger than
    /// `largest`, which its size refuses before any of it is read (`tooLarge`).
    static std::optional<std::string> readWhole(const Path& file, std::size_t largest);
    /// Replaces the file as a whole, through a flushed temporary file and a rename, and creates its folders.
    /// Whatever happens meanwhile, the old or the new content is there afterwards.
    [[nodiscard]] static bool write(const Path& file, std::string_view content);
    /// As `write`, with the whole content of another file as `readWhole` reads it.
    [[nodiscard]] static bool copy(const Path& from, const Path& to);
    /// As `write`, but never replaces anything: when the name is taken, even at the last moment by another process,
    /// it fails with `inTheWay` and leaves what stands there.
    [[nodiscard]] static bool writeAsNew(const Path& file, std::string_view content);
    static bool remove(const Path& file);
    /// Removes a regular file or an empty folder at `path`, which lies inside `root`, only when no part of the way
    /// from `root` to it is a symbolic link: a link is never followed out of `root`. A link itself is not removed.
    static bool removeInside(const Path& root, const Path& path);
    static bool createFolders(const Path& folder);
    static bool isFile(const Path& path);
    static bool isFolder(const Path& path);
    /// The regular files in a folder, sorted, without the leftovers of interrupted writes.
    static std::vector<Path> list(const Path& folder);
    static std::optional<std::filesystem::file_time_type> modificationTime(const Path& file);
};

}  // namespace taltrove
