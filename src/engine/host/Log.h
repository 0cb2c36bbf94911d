#pragma once

#include <fmt/core.h>

#include <string_view>

namespace taltrove {

/// Diagnostics on standard error. A normal run prints none of them.
class Log {
public:
    static void setVerbose(bool isVerbose);

    template <class... Args>
    static void info(fmt::format_string<Args...> format, Args&&... args) {
        write(false, format, fmt::make_format_args(args...));
    }
    /// Something was skipped or failed.
    template <class... Args>
    static void warning(fmt::format_string<Args...> format, Args&&... args) {
        write(true, format, fmt::make_format_args(args...));
    }
    /// For tests and tools that must know whether anything went wrong.
    static int warningCount();

private:
    static void write(bool isWarning, fmt::string_view format, fmt::format_args args);
};

}  // namespace taltrove
