#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/host/Files.h"
#include "engine/input/InputEvent.h"

namespace taltrove {

class SceneObject;

/// What a command asked for could not be done or seen.
struct DriveFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Plays the game on a virtual clock, only through the events that a player's devices send. It may read the scene,
/// and never writes it. Each action runs until its effect has settled. Points are pixels from the top left.
class Driver {
public:
    explicit Driver(Engine& engine, int framesPerSecond = 60);

    void frame();
    void wait(float seconds);
    /// False if the condition still doesn't hold after that many game seconds.
    bool waitUntil(const std::function<bool()>& condition, float seconds = 10);
    /// Until no input is queued, the scene is loaded and its lists are filled and at rest.
    void settle();

    /// The control with that caption (or first line of it), tool tip or object name; a list is scrolled to it.
    void click(std::string_view control);
    /// As `click`, but with the pointer as the game left it, as a player clicks who has not pressed Tab: while the
    /// pointer is captured, the click goes to the world. The control must be in view.
    void press(std::string_view control);
    /// As `click`, with a finger.
    void tap(std::string_view control);
    /// Where a press reaches that control.
    Vec2 pointOf(std::string_view control);
    bool canClick(std::string_view control) const;
    void clickAt(Vec2 point);
    void moveMouse(Vec2 point);
    /// Mouse movement, positive to the right and down.
    void look(Vec2 pixels);
    void wheel(float notches);
    /// Presses Tab if the pointer is not yet that way.
    void freePointer();
    void capturePointer();

    void key(Key key, float seconds = 0);
    void down(Key key);
    void up(Key key);
    /// Replaces the text of the focused field.
    void type(const std::string& text);
    void tilt(PadAxis axis, float value);

    void tap(Vec2 point);
    void drag(Vec2 from, Vec2 to, float seconds);
    /// For gestures of several fingers.
    void touch(int finger, Touch::Phase phase, Vec2 point);

    // Playing, with mouse and keyboard. Here points are the world's. The line of fire is the barrel of the gun in
    // hand, or else the middle of the view.
    /// The active object nearest to the player whose name is that, or that followed by a number or "(Clone)".
    SceneObject& findObject(std::string_view name) const;
    /// One frame's mouse movement, which takes up most of that many degrees to the right and down.
    void turnTowards(Vec2 error);
    void aimAt(Vec3 point);
    /// Follows the middle of its collider, and ahead of it by a bullet's flight while it moves.
    void aimAt(SceneObject& target);
    /// Reloads if the magazine is empty, aims, fires one shot and waits for it to land.
    void shoot(SceneObject& target);
    /// In a straight line, until within `reach` of it on the level.
    void walkTo(Vec3 point, float reach = 0.4f);

    void dropFile(const std::string& address);
    void setFocus(bool hasFocus);
    void resize(IVec2 size);
    void closeWindow();

    std::vector<std::string> texts() const;
    /// Whether a visible text contains this one.
    bool sees(std::string_view text) const;
    void expect(std::string_view text) const;
    void shot(const Path& file);

    float secondsPerFrame() const { return float(frameSeconds); }

    Engine& engine;
    /// For watching, and for effects that need the frame before.
    bool drawsEveryFrame = false;
    /// When set, it plays each frame in the driver's place: for timing them.
    std::function<void()> framePlayer;

private:
    void send(InputEvent event);
    /// Moves the mouse until `findError`, in degrees to the right and down, is within the tolerance.
    void steer(const std::function<Vec2()>& findError, float tolerance);

    double frameSeconds;
    Vec2 mouse{0};
    int settledLoad = 0;
};

}  // namespace taltrove
