#pragma once

namespace taltrove {

/// Has the allocator keep freed memory, and take new memory in large pages. A software rasteriser allocates and frees
/// megabytes in every frame, and would fault all of them in again. Call it before other threads start.
void prepareHeap();
/// Gives back to the system what has been freed. Each thread has a heap of its own, so one that has used much calls it
/// before it ends.
void returnFreeMemory();

/// The most that this process has been resident, libraries included, in MiB.
double peakMemory();
/// What has been allocated and not freed, in MiB.
double heapInUse();

}  // namespace taltrove
