#pragma once

#include <sys/stat.h>

#include <optional>
#include <ostream>
#include <string>
#include <tuple>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/host/Files.h"

namespace taltrove {

/// A file's content, mode and owner, to see that nothing changed it: a file elsewhere, such as the target of a link
/// that the code under test is handed, which it must leave alone.
struct FileState {
    std::optional<std::string> content;
    int mode = 0;
    uid_t owner = 0;
    gid_t group = 0;

    explicit FileState(const Path& file) : content(Files::read(file)) {
        struct stat status {};
        if (::lstat(file.c_str(), &status) == 0)
            std::tie(mode, owner, group) = std::tuple{int(status.st_mode), status.st_uid, status.st_gid};
    }
    bool operator==(const FileState&) const = default;

    friend void PrintTo(const FileState& state, std::ostream* out) {
        *out << fmt::format("mode {:o}, owner {}:{}, content \"{}\"", state.mode, state.owner, state.group,
                            state.content.value_or("(unreadable)"));
    }
};

/// A file of the test's own in `folder`, as one of the system's would be, for a link that the code under test is
/// handed: the link never leads it to a file of the system.
inline Path systemLikeFile(const Path& folder) {
    const Path file = folder / "accounts";
    EXPECT_TRUE(Files::write(file, "root:x:0:0:root:/root:/bin/sh\n"));
    EXPECT_EQ(::chmod(file.c_str(), 0644), 0);
    return file;
}

}  // namespace taltrove
