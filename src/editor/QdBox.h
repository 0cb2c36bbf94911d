#pragma once

#include <array>

#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

namespace taltrove {

class Collider;
class QdBox;
class QdItemGrid;
struct RayHit;

/// The four corners of a face, or of a footprint, in the world.
using Quad = std::array<Vec3, 4>;

/// One face of a `QdBox`.
class QdBoxPlane {
public:
    QdBoxPlane(const QdBox& box, int face) { setQdBoxPlane(box, face); }

    const QdBox* qdBox = nullptr;
    Quad vert{};   ///< Of the block's real shape.
    Quad vertC{};  ///< Of its full box.
    int iPlane = -1;
    bool isOk = false;

    void setQdBoxPlane(const QdBox& box, int face);
};

/// The oriented box of a block, made afresh for each use, and the geometry of seating one block on another.
/// Corners 0 to 3 run round the bottom from (-x, +z) over (+x, +z); 4 to 7 lie above them.
class QdBox {
public:
    static constexpr int faceCount = 6;
    /// The corners of each face: bottom, top, +z, +x, -z, -x. (c1 - c0) x (c3 - c0) points into the box.
    static constexpr int BoxPlans[faceCount][4] = {{0, 1, 2, 3}, {4, 7, 6, 5}, {4, 5, 1, 0},
                                                   {5, 6, 2, 1}, {6, 7, 3, 2}, {7, 4, 0, 3}};

    explicit QdBox(SceneObject* object) { setBox(object); }
    explicit QdBox(SceneObject& object) : QdBox(&object) {}
    explicit QdBox(const Collider& collider);

    std::array<Vec3, 8> VertBoxR0{};  ///< The corners of the full box.
    std::array<Vec3, 8> VertBoxR{};   ///< The corners of the real shape, after the merges of its `QdItemGrid`.
    Handle<SceneObject> boxObject;
    bool isOk = false;  ///< False for an object that does not snap.
    Bounds BoxClld;     ///< In the block's own space.
    Vec3 boxCenter{0};
    Vec3 boxSize{0};  ///< Metres along the block's own axes.

    void setBox(SceneObject* object);
    /// Follows the object to its present pose.
    void calkPosition();
    void rotationMult(const Quat& turn);
    void rotation(const Quat& value);

    /// The face that the point lies on; -1 for none.
    int getPlanByPoint(Vec3 point) const;
    /// Which of the face's corners, 0 to 3, is nearest to the point.
    int getMinDistVertex(int face, Vec3 point) const;
    /// The face of the other box that is best turned towards this face; -1 for none.
    int getNearPlane(int face, const QdBox& other) const;
    /// The footprint that `otherFace` covers on `face`, laid from corner `fixVertex`. `fixVertexSet` becomes the corner
    /// of `otherFace` that goes there.
    Quad GetSelPlane(int face, int fixVertex, const QdBox& other, int otherFace, int& fixVertexSet) const;
    /// The face that was hit, with the footprint that the other box would cover on it; -1 when they don't snap.
    int GetSelPlane(const RayHit& hit, const QdBox& other, Quad& footprint) const;

    Quad getPlanVertex(int face) const;
    Quad getPlanVertex0(int face) const;
    /// The box's extent across the face.
    float getNormalPlaneSize(int face) const;
    QdBoxPlane GetPlane(int face) const { return {*this, face}; }

    static Vec3 VectorSet(Vec3 p2, Vec3 p1) { return p2 - p1; }
    static Vec3 VectorsMultRight(Vec3 a, Vec3 b) { return cross(a, b); }
    static Vec3 VectorsMultLeft(Vec3 a, Vec3 b) { return cross(b, a); }
    /// The point at distance `len` from `fix`, in the direction of `flex`.
    static Vec3 setVectorLeng(Vec3 fix, Vec3 flex, float len);
    /// The centre of a box of height `h` that stands on the footprint.
    static Vec3 get3dCenterForPlane(const Quad& corners, float h);
    /// The shortest rotation that lays one quad's edge along the other's; each edge starts at the given corner.
    static Quat getRotatefor2Plane(const Quad& newPlane, const Quad& selPlane, int iNewPlane, int iSelPlane);
    static int getNumRightPointInPlane(int i) { return (i + 1) % 4; }
    /// The unit normal of a face that points into its box.
    static Vec3 inwardNormal(const Quad& face);

private:
    /// The face as a block can be seated on it: tilted if it is the slanted one.
    Quad surface(int face) const;

    Handle<QdItemGrid> grid;
};

}  // namespace taltrove
