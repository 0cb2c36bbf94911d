/*
 * Counts warnings and errors even when they are not printed, and formats a message only if it is
 * an error or verbose is set.
 */
#include "engine/host/Log.h"

#include <atomic>
#include <cstdio>

namespace taltrove {
namespace {

bool verbose = false;
std::atomic<int> warnings = 0;

}  // namespace

void Log::setVerbose(bool isVerbose) {
    verbose = isVerbose;
}

int Log::warningCount() {
    return warnings;
}

void Log::write(Level level, fmt::string_view format, fmt::format_args args) {
    // Adds 1 for a warning or an error, 0 for info.
    warnings += level != Level::info;
    if (verbose || level == Level::error)
        std::fprintf(stderr, "%s%s\n", level == Level::warning ? "warning: " : "", fmt::vformat(format, args).c_str());
}

}  // namespace taltrove
