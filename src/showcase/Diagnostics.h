#pragma once

#include <string>
#include "engine/host/Log.h"
#include "engine/math/Color.h"

namespace taltrove {

/// What the showcase's components write while their debug flag is on.
template <class... Args>
void logIf(bool isWanted, fmt::format_string<Args...> format, Args&&... args) {
    if (isWanted) Log::info(format, std::forward<Args>(args)...);
}

inline const char* logText(bool flag) {
    return flag ? "True" : "False";
}

inline std::string logText(Color color) {
    return fmt::format("({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
}

}  // namespace taltrove
