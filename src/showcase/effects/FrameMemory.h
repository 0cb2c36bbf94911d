#pragma once

#include <utility>

#include "engine/scene/Clock.h"

namespace taltrove {

/// What a value was in the frame before. A second picture of one frame, such as a screenshot, gets the same answer.
template <class T>
class FrameMemory {
public:
    /// Notes the present value and gives the earlier one; on a fresh start that is the present one too.
    const T& exchange(T present, bool startsAfresh = false) {
        const bool isNewFrame = std::exchange(frame, Clock::frame()) != Clock::frame();
        if (isNewFrame) earlier = std::move(latest);
        latest = std::move(present);
        if (!std::exchange(hasValue, true) || startsAfresh) earlier = latest;
        return earlier;
    }

private:
    T earlier{}, latest{};
    std::int64_t frame = -1;
    bool hasValue = false;
};

}  // namespace taltrove
