#include "bench/Memory.h"

#include <malloc.h>

#include <fstream>
#include <string>

namespace taltrove::bench {

double peakMemory() {
    // The figure of `getrusage` would start at the parent process's.
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    for (std::string word; status >> word;)
        if (word == "VmHWM:") status >> kibibytes;
    return kibibytes / 1024;
}

double heapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1 << 20);
}

}  // namespace taltrove::bench
