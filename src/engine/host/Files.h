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
    /// The first `maxBytes` of a regular file; none for anything else, so a pipe or device never blocks.
    static std::optional<std::string> read(const Path& file,
                                           std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
    /// Replaces the file as a whole, through a flushed temporary file and a rename, and creates its folders.
    /// Whatever happens meanwhile, the old or the new content is there afterwards.
    [[nodiscard]] static bool write(const Path& file, std::string_view content);
    /// As `write`, with the content of another file.
    [[nodiscard]] static bool copy(const Path& from, const Path& to);
    static bool remove(const Path& file);
    static bool createFolders(const Path& folder);
    static bool isFile(const Path& path);
    static bool isFolder(const Path& path);
    /// The regular files in a folder, sorted, without the leftovers of interrupted writes.
    static std::vector<Path> list(const Path& folder);
    static std::optional<std::filesystem::file_time_type> modificationTime(const Path& file);
};

}  // namespace taltrove
