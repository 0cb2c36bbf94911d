#pragma once

#include <array>

#include "engine/math/Shapes.h"
#include "engine/scene/Layer.h"

namespace taltrove {

/// The view matrix of an eye with that pose.
Mat4 viewFrom(Vec3 position, const Quat& rotation);

/// The space that a matrix projects into the picture.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    /// These may also say yes to something just beyond a corner.
    bool touches(const Bounds& box) const;
    bool touches(Vec3 center, float radius) const;
    bool holds(const Bounds& box) const;
    bool holds(Vec3 center, float radius) const { return touches(center, -radius); }

private:
    bool reaches(Vec3 center, Vec3 halfSize) const;

    std::array<Plane, 6> planes;
};

/// Who looks at the scene for one picture: a camera, a probe or the sun.
struct Viewer {
    /// What `pixelsPerMetre(1)` is in the usual field of view on a small window.
    static constexpr float usualFocalLength = 620;

    Viewer(const Mat4& view, const Mat4& projection, IVec2 pixels, LayerMask mask);

    Mat4 view, projection;
    IVec2 pixels;
    LayerMask mask;
    Frustum frustum;
    Vec3 eye, right, up, forward;
    bool isOrthographic;
    bool isMirrored;
    bool isSun = false;  // it draws only the depth of what casts shadows
    bool seesProbes = true;
    bool seesFullDetail = false;  // for a single picture, coarsening a mesh costs more than it saves

    /// How large things look at that distance.
    float pixelsPerMetre(float distance) const { return isOrthographic ? scale : scale / std::max(distance, 0.001f); }
    float distanceTo(const Bounds& box) const { return distance(eye, box.closestPoint(eye)); }

private:
    float scale;
};

}  // namespace taltrove
