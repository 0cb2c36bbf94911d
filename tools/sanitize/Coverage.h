#pragma once

#include <array>
#include <cstdint>

/// Which branches the readers of outside data take. Only the sanitize preset compiles them to report that.
namespace taltrove::coverage {

inline constexpr int indexBits = 15;
inline constexpr int size = 1 << indexBits;

/// For each branch, a bit for each order of magnitude of the times that it was taken. Branches are hashed, so a few
/// share a place.
using Record = std::array<std::uint8_t, size>;

void reset();
/// Adds what was taken since `reset`, and tells whether any of that is new to the record.
bool mergeInto(Record& record);

}  // namespace taltrove::coverage
