#include "sanitize/Coverage.h"

#include <cstring>

// This runs for every branch and every input, and the sanitizers' checks would make it the slowest part of fuzzing.
#define UNCHECKED [[gnu::no_sanitize("address", "undefined")]]

namespace taltrove::coverage {
namespace {

std::uint8_t timesTaken[size];
std::uintptr_t previousBlock;

}  // namespace

/// The compiler calls this at the start of every basic block of the traced files.
extern "C" UNCHECKED void __sanitizer_cov_trace_pc() {
    // An offset, because addresses differ from run to run and a round must repeat from its seed.
    const auto offset = std::uintptr_t(__builtin_return_address(0)) - std::uintptr_t(timesTaken);
    const std::uintptr_t block = offset * 0x9E3779B97F4A7C15u >> (64 - indexBits);
    std::uint8_t& times = timesTaken[block ^ previousBlock];
    times += times < 255;
    previousBlock = block >> 1;
}

void reset() {
    std::memset(timesTaken, 0, sizeof timesTaken);
    previousBlock = 0;
}

UNCHECKED bool mergeInto(Record& record) {
    std::uint8_t* const known = record.data();
    bool isNew = false;
    for (int branch = 0; branch < size; ++branch) {
        if (timesTaken[branch] == 0) continue;
        const int magnitude = 1 << (31 - __builtin_clz(timesTaken[branch]));
        isNew |= !(known[branch] & magnitude);
        known[branch] |= magnitude;
    }
    return isNew;
}

}  // namespace taltrove::coverage
