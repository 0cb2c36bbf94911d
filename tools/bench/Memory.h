#pragma once

// The memory of this process, in MiB.
namespace taltrove::bench {

/// The most that has been resident, libraries included.
double peakMemory();
/// What has been allocated and not freed.
double heapInUse();

}  // namespace taltrove::bench
