/*
 * Makes sample draws in contexts of their own on background threads, so that a software driver
 * compiles their code ahead of need. A request that is new goes into a queue, and the first one
 * starts a foreman thread. The foreman opens a display, hires workers that each draw until the
 * queue is empty, joins them, closes the display, and starts over if more has come in meanwhile.
 * One mutex guards the queue, the count of workers and the open flag.
 */
#include "engine/render/pipeline/Precompiler.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

#include "engine/host/Heap.h"
#include "engine/render/Graphics.h"

namespace taltrove {
namespace {

constexpr unsigned mostThreads = 5;  // each needs about 12 MB

/// The bits of the screen's pixels, which are part of what is compiled.
struct ScreenFormat {
    GLint alpha = 0, depth = 0, stencil = 0;
};

/// A display without windows. Closing it waits until all that was compiled is in the cache.
class Display {
public:
    // If anything fails here, `config` stays null and `withContext` runs nothing.
    explicit Display(const ScreenFormat& format) {
        if (!eglInitialize(display, nullptr, nullptr)) return;
        // clang-format off
        const EGLint wishes[] = {
            EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
            EGL_ALPHA_SIZE, format.alpha, EGL_DEPTH_SIZE, format.depth, EGL_STENCIL_SIZE, format.stencil, EGL_NONE};
        // clang-format on
        std::array<EGLConfig, 256> configs{};
        EGLint count = 0;
        // EGL takes these sizes as minimums, and the loop below adds the demand for exactly 8 bits
        // of red.
        eglChooseConfig(display, wishes, configs.data(), EGLint(configs.size()), &count);
        for (const EGLConfig candidate : std::span(configs).first(count)) {
            EGLint red = 0;
            eglGetConfigAttrib(display, candidate, EGL_RED_SIZE, &red);
            if (red == 8 && !config) config = candidate;
        }
    }
    Display(const Display&) = delete;
    ~Display() { eglTerminate(display); }

    /// Runs `work` with a new context current, if a software rasteriser gives one.
    void withContext(const std::function<void()>& work) const {
        if (!config) return;
        const EGLint size[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 3, EGL_NONE};
        const EGLSurface surface = eglCreatePbufferSurface(display, config, size);
        const EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
        if (eglMakeCurrent(display, surface, surface, context) && Graphics::isSoftware()) work();
        // Lets go of the context first, since EGL puts off destroying one that is still current.
        eglReleaseThread();
        eglDestroyContext(display, context);
        eglDestroySurface(display, surface);
    }

private:
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLConfig config = nullptr;
};

/// Works through the requests. Its threads and contexts only exist while there are any.
class Workshop {
public:
    explicit Workshop(const ScreenFormat& format) : format(format) {}
    // Samples in progress are finished, the rest dropped. The lock must be released before the
    // wait, as workers need it to finish. The wait cannot be left to the members' own destruction,
    // because `foreman` is declared before the mutex and would outlive it.
    ~Workshop() {
        std::unique_lock lock(mutex);
        waiting.clear();
        lock.unlock();
        waitUntilDone();
    }

    bool add(DrawSample sample) {
        // `known` is read outside the lock, so requests must come from one thread at a time.
        if (!known.insert(sample).second) return false;
        const std::scoped_lock lock(mutex);
        waiting.push_back(std::move(sample));
        // Assigning joins the previous foreman. That cannot block for long, although the mutex is
        // held: it cleared `isOpen` as its last act under the lock.
        if (!std::exchange(isOpen, true)) foreman = std::jthread([this] { supervise(); });
        changed.notify_all();
        return true;
    }

    bool isBusy() {
        const std::scoped_lock lock(mutex);
        return isOpen;
    }

    // Assigning an empty thread joins the old one, and does nothing if there is none. The stop
    // request that goes with it is not heeded, so the queue is worked off.
    void waitUntilDone() { foreman = {}; }

private:
    void supervise() {
        for (;;) {
            // The temporary display is closed at the end of this statement, so `isOpen` falls only
            // after that.
            runShift(Display(format));
            const std::scoped_lock lock(mutex);
            // Testing and clearing under one lock leaves no gap: a new sample is either seen here
            // or finds the workshop closed and starts another foreman.
            if (waiting.empty()) return void(isOpen = false);
        }
    }

    /// Takes on a thread for each waiting sample, up to the limit, until all are done.
    void runShift(const Display& display) {
        // One core is left over: 4 give 3 threads and 16 give 5. An unknown count of 0 wraps to a
        // huge number and also gives 5.
        const unsigned limit = std::clamp(std::thread::hardware_concurrency() - 1, 1u, mostThreads);
        std::vector<std::jthread> threads;
        std::unique_lock lock(mutex);
        while (!waiting.empty() || working > 0) {
            for (; working < limit && !waiting.empty(); ++working)
                threads.emplace_back([&, first = *takeNext()] { work(display, first); });
            // Woken by a new sample, which may call for another thread, or by a worker that ends.
            changed.wait(lock);
        }
    }

    // Draws without the lock and takes it just to fetch the next sample. If no context can be had,
    // the first sample is dropped, so the queue still empties.
    void work(const Display& display, const DrawSample& first) {
        display.withContext([&] {
            for (std::optional sample = first; sample;) {
                sample->draw();
                const std::scoped_lock lock(mutex);
                sample = takeNext();
            }
        });
        returnFreeMemory();
        const std::scoped_lock lock(mutex);
        --working;
        changed.notify_all();
    }

    /// With the mutex held.
    std::optional<DrawSample> takeNext() {
        if (waiting.empty()) return {};
        DrawSample next = std::move(waiting.front());
        waiting.pop_front();
        return next;
    }

    const ScreenFormat format;
    std::set<DrawSample> known;
    std::jthread foreman;

    std::mutex mutex;  // guards all below
    std::condition_variable changed;
    std::deque<DrawSample> waiting;
    unsigned working = 0;
    bool isOpen = false;
};

std::optional<Workshop> workshop;

}  // namespace

void Precompiler::enable() {
    // Needs the game's context current, for this test and for the sizes read below.
    if (workshop || !Graphics::isSoftware()) return;
    ScreenFormat format;
    glGetIntegerv(GL_ALPHA_BITS, &format.alpha);
    glGetIntegerv(GL_DEPTH_BITS, &format.depth);
    glGetIntegerv(GL_STENCIL_BITS, &format.stencil);
    workshop.emplace(format);
}

void Precompiler::disable() {
    // Blocks until the samples in progress are done.
    workshop.reset();
}

bool Precompiler::request(DrawSample sample) {
    return workshop && workshop->add(std::move(sample));
}

bool Precompiler::isBusy() {
    return workshop && workshop->isBusy();
}

void Precompiler::waitUntilDone() {
    if (workshop) workshop->waitUntilDone();
}

}  // namespace taltrove
