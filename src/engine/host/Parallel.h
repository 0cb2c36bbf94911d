#pragma once

#include <functional>

namespace taltrove {

/// Calls `work` with each number from 0 up to `count`, on all cores and in any order, and returns when all calls have.
/// `work` must not throw, nor touch the scene or the graphics device.
void inParallel(int count, const std::function<void(int)>& work);

}  // namespace taltrove
