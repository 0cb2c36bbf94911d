#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/Bitmap.h"

namespace taltrove {

class Window;

/// The machine can't run the game. The text is one line for the player.
struct StartFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The frame loop, and the owner of the window. There is one at a time.
class Engine {
public:
    struct Setup {
        std::string title;
        IVec2 size{1280, 720};
        bool isFullscreen = false;
        /// No window and no sound device; a GL context is only made when something is first drawn.
        bool isHeadless = true;
        Bitmap icon;
    };
    enum class Draw { No, Yes };

    explicit Engine(Setup setup);
    ~Engine();

    /// Plays by the wall clock until the game quits.
    void run();
    /// One frame on a virtual clock.
    void step(double seconds, Draw draw = Draw::No);
    /// Opens the scene that was asked for without waiting for the end of a frame.
    void finishLoading();

    /// Draws the scene and the interface as they are now, without letting time pass.
    Bitmap screenshot();
    /// Makes a GL context current, for tools that draw by themselves.
    void startGraphics();
    void resize(IVec2 size);

private:
    void takeInput();
    void simulate();
    void endFrame();
    void closeWindow();

    Setup setup;
    std::unique_ptr<Window> window;
    int presentedLoad = 0;  ///< The scene load whose first frame has been shown, as `Scenes::loadCount` counts them.
};

}  // namespace taltrove
