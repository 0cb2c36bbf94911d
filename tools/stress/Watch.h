#pragma once

#include <ctime>
#include <functional>
#include <string_view>

namespace taltrove::stress {

/// Reports a finding and aborts, so that the sanitizers or a debugger show where it was made.
[[noreturn]] void fail(std::string_view finding);

/// Fails when the work done during its lifetime hangs, skips a step or lets the memory run away.
class Watch {
public:
    Watch();
    Watch(const Watch&) = delete;
    ~Watch();

private:
    timer_t hangTimer{};
};

/// Runs `work` in a copy of this process, which ends with its result. Returns the status that `waitpid` gives.
int runInChild(const std::function<int()>& work);

}  // namespace taltrove::stress
