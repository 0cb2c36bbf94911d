#include "engine/host/Parallel.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace taltrove {
namespace {

struct Task {
    const std::function<void(int)>& work;  // only valid while calls are left
    const int count;
    std::atomic<int> next = 0, finished = 0;

    void takePart() {
        for (int i; (i = next++) < count;) {
            work(i);
            if (++finished == count) finished.notify_all();
        }
    }
};

/// Threads that sleep until there is a task. Whoever posts one works on it too, and so never depends on them.
class Helpers {
public:
    Helpers() {
        for (unsigned i = 1; i < std::thread::hardware_concurrency(); ++i) std::thread([this] { serve(); }).detach();
    }

    void post(std::shared_ptr<Task> task) {
        const std::scoped_lock lock(mutex);
        latest = std::move(task);
        posted.notify_all();
    }

private:
    void serve() {
        for (std::shared_ptr<Task> task;; task->takePart()) {
            std::unique_lock lock(mutex);
            posted.wait(lock, [&] { return latest != task; });
            task = latest;
        }
    }

    std::mutex mutex;
    std::condition_variable posted;
    std::shared_ptr<Task> latest;
};

}  // namespace

void inParallel(int count, const std::function<void(int)>& work) {
    static Helpers& helpers = *new Helpers;  // they sleep on until the process ends
    const auto task = std::make_shared<Task>(work, count);
    helpers.post(task);
    task->takePart();
    for (int finished; (finished = task->finished) < count;) task->finished.wait(finished);
}

}  // namespace taltrove
