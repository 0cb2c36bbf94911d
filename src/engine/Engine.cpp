/*
 * Runs the game frame by frame. Each step takes input, simulates, draws if asked, and only then
 * destroys what is due and swaps scenes. `run` paces these steps by the wall clock, while a caller
 * of `step` supplies the time itself. A headless engine goes without a window until something must
 * be drawn, and then gets an offscreen one.
 */
#include "engine/Engine.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/host/Heap.h"
#include "engine/host/Host.h"
#include "engine/host/Log.h"
#include "engine/host/Screen.h"
#include "engine/host/Settings.h"
#include "engine/host/SingleCopy.h"
#include "engine/host/Window.h"
#include "engine/input/Devices.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Routines.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"

namespace taltrove {

Engine::Engine(Setup given) : setup(std::move(given)) {
    prepareHeap();
    Screen::pixels = glm::max(setup.size, IVec2{1});
    Clock::setVirtual(true);
    if (setup.isHeadless) return;

    const auto kind = setup.isFullscreen ? Window::Kind::Fullscreen : Window::Kind::Windowed;
    window = std::make_unique<Window>(setup.title, setup.size, kind);
    window->setIcon(setup.icon);
    window->waitForDisplay(false);
    Screen::pixels = window->pixelSize();
    Screen::density = window->dotsPerInch();
    Graphics::enablePrecompiling();
    Audio::open();
}

Engine::~Engine() {
    // The scene goes first, so that settings it changes while unloading are still saved. The
    // window goes last, after everything that may depend on it.
    Scenes::unload();
    Settings::save();
    Audio::close();
    closeWindow();
}

void Engine::run() {
    using WallClock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    constexpr int framesWhileMinimised = 20;

    Clock::setVirtual(false);
    window->waitForDisplay(true);
    for (auto last = WallClock::now(); !Host::isQuitting();) {
        const auto start = WallClock::now();
        const bool isSeen = !window->isMinimised();
        // Measured from start to start, so the time covers the last frame's work and its sleep.
        step(Seconds{start - std::exchange(last, start)}.count(), isSeen ? Draw::Yes : Draw::No);

        // A shade faster than the rate, so that this never beats against a display that does the pacing itself.
        const int limit = Host::frameRateLimit();
        const int rate = !isSeen ? framesWhileMinimised : limit > 0 ? limit : window->refreshRate();
        // At 60 frames a second this is 16.2 ms instead of 16.7, counted from the start of the
        // frame; a frame that took longer isn't delayed at all.
        std::this_thread::sleep_until(start + Seconds{0.97 / rate});
    }
}

void Engine::step(double seconds, Draw draw) {
    if (draw == Draw::Yes) startGraphics();
    Clock::beginFrame(seconds);
    takeInput();
    simulate();

    if (draw == Draw::Yes) Graphics::drawCameras();
    Ui::runGuiPass();
    if (draw == Draw::Yes) {
        Ui::draw();
        window->present();
        // True only for the first frame presented after a load: with 1 stored and a count of 2 it
        // logs and stores 2, and the next frame finds them equal.
        if (std::exchange(presentedLoad, Scenes::loadCount()) != Scenes::loadCount())
            Log::info("Showing the scene \"{}\"", Scenes::activeName());
    }
    endFrame();
}

void Engine::takeInput() {
    if (!setup.isHeadless) {
        window->pollEvents();
        Screen::pixels = window->pixelSize();
    }
    Host::watchLaunches();
    if (SingleCopy::receive() && window && !setup.isHeadless) window->raise();
    Devices& devices = Devices::current();
    devices.beginFrame();
    if (std::exchange(Screen::focused, devices.hasFocus) != devices.hasFocus) Hooks::run(Hook::Focus);
}

void Engine::simulate() {
    Hooks::startWaiting();
    // May run several times in one frame or not at all, so PhysicsStep hooks can't count on one
    // call a frame.
    while (Clock::nextPhysicsStep()) {
        Physics::prepareStep();
        Hooks::run(Hook::PhysicsStep);
        Physics::step(Clock::physicsStep);
    }
    Physics::showBlended(Clock::physicsBlend());

    Hooks::guarded(typeid(Ui), Ui::dispatchInput);
    InputQueue::settle();
    if (!setup.isHeadless) window->capturePointer(Input::isPointerCaptured());

    Hooks::run(Hook::Frame);
    Routines::resumeDue();
    Hooks::run(Hook::Animate);
    Hooks::run(Hook::LateFrame);
    Audio::update();
}

void Engine::endFrame() {
    // Left to the end of the frame, so that hooks and drawing don't lose their objects or their
    // scene halfway.
    Lifecycle::destroyDue();
    finishLoading();
}

void Engine::finishLoading() {
    if (!Scenes::isLoadPending()) return;
    InputQueue::resetForScene();
    // Cleared before the load, so that a guard set by the old scene goes and one set while the new
    // scene loads stays.
    Host::guardClose(nullptr);
    Scenes::applyPendingLoad();
    Settings::save();
}

Bitmap Engine::screenshot() {
    startGraphics();
    Graphics::drawCameras();
    Ui::draw(/*isComplete=*/true);
    return Graphics::readScreen();
}

void Engine::startGraphics() {
    if (!window) window = std::make_unique<Window>(setup.title, Screen::size(), Window::Kind::Offscreen);
}

void Engine::resize(IVec2 size) {
    size = glm::max(size, IVec2{1});
    if (!setup.isHeadless) return window->resize(size);
    // The next draw makes a new surface at the new size; asking for the same size again keeps the
    // old one.
    if (std::exchange(Screen::pixels, size) != size) closeWindow();  // an offscreen surface keeps its first size
}

void Engine::closeWindow() {
    if (window) Ui::release();
    window.reset();
}

}  // namespace taltrove
