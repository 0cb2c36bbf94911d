#pragma once

#include <fmt/core.h>

#include <string_view>

namespace taltrove {

/// Diagnostics on standard error. A normal run prints none of them but errors.
class Log {
public:
    static void setVerbose(bool isVerbose);

    template <class... Args>
    static void info(fmt::format_string<Args...> format, Args&&... args) {
        write(Level::info, format, fmt::make_format_args(args...));
    }
    /// Something was skipped or failed.
    template <class... Args>
    static void warning(fmt::format_string<Args...> format, Args&&... args) {
        write(Level::warning, format, fmt::make_format_args(args...));
    }
    /// Something failed that the game cannot make up for and the player can mend: said also without `--verbose`, and
    /// counted as a warning.
    template <class... Args>
    static void error(fmt::format_string<Args...> format, Args&&... args) {
        write(Level::error, format, fmt::make_format_args(args...));
    }
    /// For tests and tools that must know whether anything went wrong.
    static int warningCount();

private:
    enum class Level { info, warning, error };
    static void write(Level level, fmt::string_view format, fmt::format_args args);
};

}  // namespace taltrove
