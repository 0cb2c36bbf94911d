/*
 * Turns hangs, skipped steps and runaway memory into an abort, and runs work in a forked child so
 * that the caller outlives it.
 */
#include "stress/Watch.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "engine/scene/Hooks.h"

namespace taltrove::stress {
namespace {

constexpr int mostCpuSeconds = 30;  // of the processor and not the clock, so that a busy machine changes nothing
// 2 << 20 KiB is 2 GiB, in the unit that Linux uses for `ru_maxrss`.
constexpr long mostKibibytes = 2 << 20;

}  // namespace

void fail(std::string_view finding) {
    fmt::print(stderr, "Found: {}\n", finding);
    std::abort();
}

Watch::Watch() {
    std::signal(SIGXCPU, [](int) { fail("a hang"); });
    sigevent alarm{.sigev_signo = SIGXCPU, .sigev_notify = SIGEV_SIGNAL};
    timer_create(CLOCK_THREAD_CPUTIME_ID, &alarm, &hangTimer);
    // With no interval set, the timer fires once, and it counts only the thread that made the
    // watch.
    const itimerspec limit{.it_value = {.tv_sec = mostCpuSeconds}};
    timer_settime(hangTimer, 0, &limit, nullptr);
}

Watch::~Watch() {
    timer_delete(hangTimer);
    if (Hooks::skippedSteps() > 0) fail("a step was skipped for a missing object or a bad index; --verbose names it");
    rusage usage{};
    // This is the peak of the whole process, so growth from before this watch counts too.
    getrusage(RUSAGE_SELF, &usage);
    if (usage.ru_maxrss > mostKibibytes) fail(fmt::format("the memory grew to {} MiB", usage.ru_maxrss >> 10));
}

int runInChild(const std::function<int()>& work) {
    // Output still buffered here would be copied by `fork` and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) fail("no process could be started");
    if (child == 0) std::exit(work());
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

}  // namespace taltrove::stress
