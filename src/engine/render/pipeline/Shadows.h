#pragma once

#include <array>
#include <vector>

#include "engine/render/pipeline/DepthMap.h"
#include "engine/render/pipeline/Stage.h"

namespace taltrove {

/// The sun's shadow map: a fine square about the camera and a wide one, side by side in one texture.
/// What rests is drawn into a map of its own, and only again where something changed, where the camera brings new
/// ground into a square, or when the sun has turned. Each frame copies from that map over last frame's movers, and
/// draws this frame's.
class Shadows {
public:
    /// As shaders/View.glsl explains it.
    struct Lookup {
        Vec4 rows[3];
        Vec4 toFine;
        Vec4 texel;
    };

    static Shadows& current();

    /// Call after `Stage::update`.
    void update(Vec3 focus, LayerMask casters);
    /// Has the next update draw everything.
    void forget() { ready = false; }

    bool isReady() const { return ready; }
    /// For places measured from `eye`.
    Lookup lookupFrom(Vec3 eye) const;
    /// Without shadows, binds a stand-in.
    void bindMap(bool hasShadows);

private:
    /// Texels of one square, from `min` up to but without `max`.
    struct Area {
        IVec2 min, max;

        bool isEmpty() const { return max.x <= min.x || max.y <= min.y; }
    };
    struct Square {
        int left = 0;    // in the texture
        Vec2 center{0};  // across the sun's rays
        float radius = 0;
        std::vector<Area> movers;
    };

    bool followSun(const Quat& sun, Vec3 focus);
    /// Draws anew what has changed in the square, or come into it as it follows the focus.
    void refresh(Square& square, Vec3 focus, float radius, bool hasTurned);
    /// After the square's centre has moved by that many texels.
    void scroll(const Square& square, IVec2 texels);
    Area areaOf(const Square& square, const Bounds& box) const;
    /// Whether all shadows of what is in that box are looked up in the fine square, and none in the wide one.
    bool shadowsOnlyInFine(const Bounds& box) const;
    Viewer viewerOf(const Square& square, const Area& area) const;
    void redrawResting(const Square& square, const Area& area);
    void drawMovers(Square& square);
    void copy(const Square& square, DepthMap& from, const Area& area, DepthMap& to, IVec2 corner);
    void restore(const Square& square, const Area& area);
    void draw(DepthMap& map, const Square& square, const Area& area, const DrawList& list);

    DepthMap resting, live, blank;
    std::array<Square, 2> squares;  // the fine one first
    Mat4 toSun{1};                  // from the world, with the origin near the focus
    Vec3 direction{0};
    LayerMask mask = 0;
    std::int64_t turnedInFrame = 0;
    bool ready = false;
};

}  // namespace taltrove
