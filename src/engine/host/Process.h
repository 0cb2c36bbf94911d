#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/host/Files.h"

namespace taltrove {

/// Where the standard streams of a program that is started go: each to a file by its path, which is made for the
/// output ones, or to an open descriptor of this process's when one is given.
struct Streams {
    Path input = "/dev/null";
    Path output = "/dev/null";
    Path errors = "/dev/null";
    int outputTo = -1;
    int errorsTo = -1;
};

/// Starts a program, found on PATH unless it is named by a path, with these arguments and never through a shell. It
/// gets this process's environment with `variables` ("NAME=value") before it. None when it could not be started.
std::optional<pid_t> spawn(const std::vector<std::string>& command, const Streams& streams = {},
                           const std::vector<std::string>& variables = {});

}  // namespace taltrove
