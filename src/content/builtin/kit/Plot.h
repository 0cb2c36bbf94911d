#pragma once

#include <functional>
#include <string_view>

#include "content/builtin/kit/Things.h"
#include "engine/math/Shapes.h"

namespace taltrove {
class SceneObject;
}

namespace taltrove::builtin {

class Blueprint;
class Placed;

/// How a thing differs from its template.
struct Style {
    float scale = 1;
    look::Name look = nullptr;
    Vec3 tilt{0};  ///< Euler angles within the plot.
};

/// A spot and a heading to build at: x runs to its right, z ahead, in metres. What is put there stands on it and shows
/// its front to someone who looks ahead, and gives the plot on its own top:
///
///     garden.at(2, 8).put(thing::table).put(thing::wineBottle, {.scale = 1.5f});
class Plot {
public:
    Plot(Blueprint& blueprint, Vec3 position) : blueprint(&blueprint), origin(position) {}

    Plot at(float x, float z) const { return at(x, 0, z); }
    Plot at(float x, float y, float z) const;
    Plot at(Vec2 place) const { return at(place.x, 0, place.y); }
    Plot up(float y) const { return at(0, y, 0); }
    /// Degrees to the right.
    Plot turned(float degrees) const;
    /// So far away in that direction, and heading on outwards: what is put there faces this plot.
    Plot bearing(float degrees, float metres) const { return turned(degrees).at(0, metres); }
    Plot headingFor(const Plot& other) const;
    /// On the terrain above or below, for what stands off the level sites.
    Plot onGround() const;

    Vec3 position() const { return origin; }
    float heading() const { return yaw; }

    Placed put(thing::Key key, const Style& style = {}) const;
    /// With its top here.
    Placed hang(thing::Key key, const Style& style = {}) const;
    /// Stretched to that size, before the style's tilt.
    Placed fit(thing::Key key, Vec3 size, const Style& style = {}) const;
    /// Masonry of any size, whose pattern keeps its scale.
    Placed block(Vec3 size, look::Name look) const;
    /// A floor of tiles, 5 cm thick.
    Placed tiles(Vec2 size, look::Name look) const;

protected:
    Blueprint* blueprint;

private:
    friend class Placed;

    Placed add(thing::Key key, Vec3 scale, const Style& style, bool isHung) const;

    Vec3 origin;
    float yaw = 0;
    int carousel = -1;  // the piece that carries what is built here
};

/// A thing that has been put somewhere. As a plot, it is the middle of its top.
class Placed : public Plot {
public:
    Placed(const Plot& top, int piece) : Plot(top), piece(piece) {}

    Plot middle() const;
    /// Of a carousel cube: its top, where all that is built turns with it.
    Plot turning() const;

    /// Changes the object before it is saved. Only what its components save lasts.
    const Placed& adjust(std::function<void(SceneObject&)> change) const;
    /// Of a gun: all the rounds that it comes with.
    const Placed& loadedWith(int rounds) const;
    /// Of a door, window or chest.
    const Placed& opened() const;
    /// Of a lamp.
    const Placed& switchedOff() const;
    /// Of a lamp out of doors: off if the blueprint's hour, which must be set by now, is one of daylight.
    const Placed& litAfterDark() const;

private:
    int piece;
};

}  // namespace taltrove::builtin
