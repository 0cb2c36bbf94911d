/*
 * Opens the game's window with an OpenGL ES 3 context through SDL, and turns SDL's events into the
 * engine's own. Each call of `pollEvents` empties SDL's queue: input goes to `InputQueue`, a
 * request to quit to `Host`, and dropped files to the queue that `SingleCopy` also fills. Mouse
 * and finger positions are posted in pixels of the drawable, not in window points. An offscreen
 * window takes the same path to a context, but stays hidden and opens no gamepads.
 */
#include "engine/host/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <utility>

#include "engine/Engine.h"
#include "engine/host/Host.h"
#include "engine/host/SingleCopy.h"
#include "engine/input/InputEvent.h"
#include "engine/render/Graphics.h"

namespace taltrove {
namespace {

constexpr float usualDotsPerInch = 96;

void startVideo(bool offscreen) {
    // The hints come before the video subsystem starts, which reads the driver's name at that
    // moment. This one stops SDL from making mouse events out of touches, which would report a
    // finger twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // With SDL's handlers off, an interrupt or termination signal keeps its usual effect on the
    // process instead of arriving as `SDL_QUIT`.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    // An ordinary hint yields to an environment variable of the same name; this priority does not.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Wayland's library complains on standard error when it is merely asked for a display that isn't there.
    const bool isDriverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (!isDriverChosen) SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw StartFailure{fmt::format("there is no display to open a window on ({})", SDL_GetError())};
}

bool isTouchScreen(SDL_TouchID device) {
    return SDL_GetTouchDeviceType(device) == SDL_TOUCH_DEVICE_DIRECT;
}

void postKey(Key key, bool isDown) {
    InputQueue::post(event::KeyChange{key, isDown});
}

Key mouseKey(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return Key::MouseLeft;
        case SDL_BUTTON_RIGHT: return Key::MouseRight;
        case SDL_BUTTON_MIDDLE: return Key::MouseMiddle;
        default: return Key::None;
    }
}

// SDL's vertical stick axes grow downwards, so they are negated to make up positive. A trigger at
// 0.6 posts a press and at 0.2 a release; at 0.4 it posts nothing, and the last state stands.
void postPadAxis(int axis, float value) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return InputQueue::post(event::PadMove{PadAxis::LeftX, value});
        case SDL_CONTROLLER_AXIS_LEFTY: return InputQueue::post(event::PadMove{PadAxis::LeftY, -value});
        case SDL_CONTROLLER_AXIS_RIGHTX: return InputQueue::post(event::PadMove{PadAxis::RightX, value});
        case SDL_CONTROLLER_AXIS_RIGHTY: return InputQueue::post(event::PadMove{PadAxis::RightY, -value});
    }
    // A trigger acts as a button, with a gap between its two thresholds so that it doesn't chatter.
    if (value > 0.5f || value < 0.3f)
        postKey(axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? Key::PadLeftTrigger : Key::PadRightTrigger, value > 0.5f);
}

// Posts a release for each pad key and a zero for each axis, so that nothing stays held once a pad
// is unplugged. The first loop relies on the pad's keys being the last ones in `Key`.
void letGoOfGamepad() {
    for (int key = int(Key::PadSouth); key < int(Key::Count); ++key) postKey(Key(key), false);
    for (int axis = 0; axis < int(PadAxis::Count); ++axis) InputQueue::post(event::PadMove{PadAxis(axis), 0});
}

}  // namespace

// The first window has no multisampling and serves to ask `Graphics` whether drawing is done in
// software. The sample count is fixed when a window is created, so smoothed edges need a new one;
// if four samples are refused, a plain one is opened again.
Window::Window(const std::string& title, IVec2 size, Kind kind) : kind(kind) {
    startVideo(kind == Kind::Offscreen);
    if (!open(title, size, 0)) {
        // Copied before `SDL_Quit`, which may clear SDL's error text.
        const std::string reason = SDL_GetError();
        SDL_Quit();
        throw StartFailure{fmt::format("OpenGL ES 3 is not available ({})", reason)};
    }
    if (kind == Kind::Offscreen) return;

    // Smoothed edges cost a graphics card next to nothing, and a software rasteriser most of its speed.
    if (!Graphics::isSoftware() && !open(title, size, 4) && !open(title, size, 0))
        throw StartFailure{fmt::format("the window could not be opened ({})", SDL_GetError())};
    // Windows are created hidden, so the trial ones are not seen.
    SDL_ShowWindow(window);
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // if this fails, the game goes on without gamepads
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i)
        if (isTouchScreen(SDL_GetTouchDevice(i))) InputQueue::setHasTouchScreen(true);
}

Window::~Window() {
    close();
    SDL_Quit();
}

// Replaces any window and context already there. After a failure a window may remain without a
// context; the next `open` or `close` removes it.
bool Window::open(const std::string& title, IVec2 size, int samples) {
    close();
    // SDL picks the pixel format from these attributes when it creates the window, so they are set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (kind == Kind::Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    return context != nullptr;
}

void Window::close() {
    if (context) {
        // Must come before the context is deleted, while what was made in it can still be
        // released.
        Graphics::release();
        SDL_GL_DeleteContext(std::exchange(context, nullptr));
    }
    if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
}

void Window::pollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
}

void Window::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: return Host::requestClose();
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                InputQueue::post(event::Focus{e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED});
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Below `MouseLeft`, `Key` shares SDL's scancode numbers. Higher scancodes are
            // dropped, since the cast would turn them into mouse or pad keys.
            if (int(e.key.keysym.scancode) < int(Key::MouseLeft)) postKey(Key(e.key.keysym.scancode), e.key.state);
            return;
        case SDL_TEXTINPUT: return InputQueue::post(event::TextTyped{e.text.text});
        case SDL_MOUSEMOTION: {
            IVec2 points;
            SDL_GetWindowSize(window, &points.x, &points.y);
            // SDL reports the mouse in window points. With 800 points across 1600 pixels, x = 100
            // is posted as 200. While the pointer is captured, the movement is passed on unscaled.
            // The lower bound of 1 prevents a division by zero.
            const Vec2 scale = Vec2{pixelSize()} / Vec2{glm::max(points, IVec2{1})};
            const Vec2 delta{e.motion.xrel, e.motion.yrel};
            return InputQueue::post(
                event::MouseMove{Vec2{e.motion.x, e.motion.y} * scale, hasPointer ? delta : delta * scale});
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return postKey(mouseKey(e.button.button), e.button.state);
        case SDL_MOUSEWHEEL: return InputQueue::post(event::Wheel{e.wheel.preciseY});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return handleFinger(e);
        // SDL leaves the dropped string to the receiver to free, also for dropped text, which is
        // otherwise ignored.
        case SDL_DROPFILE: SingleCopy::queue().add(e.drop.file); return SDL_free(e.drop.file);
        case SDL_DROPTEXT: return SDL_free(e.drop.file);
        default: return handleGamepad(e);
    }
}

void Window::handleFinger(const SDL_Event& e) {
    if (!isTouchScreen(e.tfinger.touchId)) return;
    using enum Touch::Phase;
    const Touch::Phase phase = e.type == SDL_FINGERDOWN ? Began : e.type == SDL_FINGERUP ? Ended : Moved;
    // SDL gives finger positions as fractions of the window: 0.5 across 1600 pixels is 800.
    InputQueue::post(event::Finger{int(e.tfinger.fingerId), phase, Vec2{e.tfinger.x, e.tfinger.y} * Vec2{pixelSize()}});
}

void Window::handleGamepad(const SDL_Event& e) {
    // Buttons are converted by adding their SDL number to `PadSouth`, so both lists must run in
    // the same order up to the right of the directional pad.
    static_assert(int(Key::PadRight) - int(Key::PadSouth) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    switch (e.type) {
        // SDL also sends this for pads that were connected before the start. Here `which` is a
        // device index, but on removal it is an instance id, hence the lookup below.
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(e.cdevice.which); return;
        case SDL_CONTROLLERDEVICEREMOVED:
            SDL_GameControllerClose(SDL_GameControllerFromInstanceID(e.cdevice.which));
            return letGoOfGamepad();
        case SDL_CONTROLLERAXISMOTION: return postPadAxis(e.caxis.axis, float(e.caxis.value) / SDL_JOYSTICK_AXIS_MAX);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (e.cbutton.button <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT)
                postKey(Key(int(Key::PadSouth) + e.cbutton.button), e.cbutton.state);
    }
}

void Window::present() {
    // Nothing is swapped offscreen, so `glFinish` waits until the drawing is done.
    if (kind == Kind::Offscreen)
        glFinish();
    else
        SDL_GL_SwapWindow(window);
}

void Window::capturePointer(bool isCaptured) {
    // SDL is called only on a change. `hasPointer` also decides how `handle` scales mouse
    // movement.
    if (std::exchange(hasPointer, isCaptured) != isCaptured) SDL_SetRelativeMouseMode(SDL_bool(isCaptured));
}

void Window::raise() {
    if (kind == Kind::Offscreen) return;
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window);
    SDL_RaiseWindow(window);
}

void Window::resize(IVec2 size) {
    SDL_SetWindowSize(window, size.x, size.y);
}

void Window::setIcon(const Bitmap& icon) {
    if (icon.empty()) return;
    std::vector<Pixel> topDown;
    // A `Bitmap` has its bottom row first and SDL wants the top one first, so the rows are copied
    // in reverse.
    for (int y = icon.height - 1; y >= 0; --y)
        topDown.insert(topDown.end(), &icon.at(0, y), &icon.at(0, y) + icon.width);
    // The surface borrows the pixels of `topDown`, which must therefore live until the surface is
    // freed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), icon.width, icon.height, 32,
                                                              icon.width * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

IVec2 Window::pixelSize() const {
    IVec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    // At least 1 by 1, so that callers can divide by it.
    return glm::max(size, IVec2{1});
}

float Window::dotsPerInch() const {
    float dots = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dots, nullptr, nullptr);
    return dots >= 48 && dots <= 1000 ? dots : usualDotsPerInch;  // displays that don't know their size say anything
}

int Window::refreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    // SDL reports 0 when the rate is unknown, and `mode` also stays 0 if the call fails.
    return mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

bool Window::isMinimised() const {
    return SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED;
}

void Window::waitForDisplay(bool waits) {
    // Applies to the current context, so it needs an open window, and a context made later does
    // not take the setting over.
    SDL_GL_SetSwapInterval(waits);
}

}  // namespace taltrove
