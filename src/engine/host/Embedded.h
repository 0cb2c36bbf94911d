#pragma once

#include <optional>
#include <string_view>

namespace taltrove {

/// The text of a `.glsl` file, built into the program. The path starts at the source root, as in an include.
std::optional<std::string_view> embeddedFile(std::string_view path);

}  // namespace taltrove
