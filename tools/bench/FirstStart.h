#pragma once

#include <string_view>

namespace taltrove::bench {

/// Given this argument alone, `taltrove-bench` is the process whose start another one measures.
inline constexpr std::string_view firstStartArgument = "--play-first-start";

/// Opens the start menu and then the first level, shoots, and prints what each took. Returns the exit code.
int playFirstStart();

}  // namespace taltrove::bench
