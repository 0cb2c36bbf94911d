#include "engine/host/Heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace taltrove {
namespace {

constexpr std::size_t megabyte = 1 << 20;
constexpr std::size_t largePage = 2 * megabyte;
constexpr std::size_t reserve = 256 * megabyte;  // of addresses; a page only counts once it is used
constexpr int smallestOwnMapping = 32 * megabyte;
constexpr int usualMostMappings = 65536;

}  // namespace

void prepareHeap() {
    if (!mallopt(M_TRIM_THRESHOLD, 2 * reserve)) return;  // another allocator is at work, such as a sanitizer's
    mallopt(M_MMAP_THRESHOLD, smallestOwnMapping);
    mallopt(M_MMAP_MAX, 0);
    if (void* room = std::aligned_alloc(largePage, reserve)) {
        madvise(room, reserve, MADV_HUGEPAGE);
        std::free(room);
    }
    mallopt(M_MMAP_MAX, usualMostMappings);
}

void returnFreeMemory() {
    malloc_trim(reserve);
    // That leaves out the free end of the heap, which is where a block of this size comes from.
    constexpr std::size_t end = 24 * megabyte, page = 4096;
    if (void* block = std::aligned_alloc(page, end)) {
        madvise(block, end, MADV_DONTNEED);
        std::free(block);
    }
}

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

}  // namespace taltrove
