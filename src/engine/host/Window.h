#pragma once

#include <string>

#include "engine/math/Math.h"

struct SDL_Window;
union SDL_Event;

namespace taltrove {

struct Bitmap;

/// Private to the engine: a window with a current OpenGL ES 3 context, and the devices that send it input.
class Window {
public:
    enum class Kind { Windowed, Fullscreen, Offscreen };

    /// Throws a `StartFailure` without a display or without OpenGL ES 3.
    Window(const std::string& title, IVec2 size, Kind kind);
    Window(const Window&) = delete;
    ~Window();

    /// Passes on to `InputQueue` and `Host` what has happened since the last call.
    void pollEvents();
    void present();
    void capturePointer(bool isCaptured);
    void resize(IVec2 size);
    /// Brings the window in front of the others and gives it the focus, where the desktop allows.
    void raise();
    /// An empty picture leaves the desktop's own.
    void setIcon(const Bitmap& icon);

    IVec2 pixelSize() const;
    float dotsPerInch() const;
    int refreshRate() const;
    bool isMinimised() const;
    /// Makes `present` wait for the display, where the driver can.
    void waitForDisplay(bool waits);

private:
    bool open(const std::string& title, IVec2 size, int samples);
    void close();
    void handle(const SDL_Event& event);
    void handleGamepad(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);

    Kind kind;
    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool hasPointer = false;
};

}  // namespace taltrove
