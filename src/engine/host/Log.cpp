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

void Log::write(bool isWarning, fmt::string_view format, fmt::format_args args) {
    warnings += isWarning;
    if (verbose) std::fprintf(stderr, "%s%s\n", isWarning ? "warning: " : "", fmt::vformat(format, args).c_str());
}

}  // namespace taltrove
