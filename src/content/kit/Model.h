#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "content/kit/Paint.h"
#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

namespace taltrove::kit {

/// Painted triangles as a value. Shapes.h makes models, `+` joins them, and every operation returns a changed copy:
///
///     const Model leg = box({0.05f, 0.7f, 0.05f}, 0.005f).on(0.5f, 0, 0.3f);
///     const Model table = (leg.pairedX().pairedZ() + box({1.2f, 0.04f, 0.8f}, 0.01f).on(0, 0.7f, 0)).paint(oak);
class Model {
public:
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
        Color color;
    };

    /// The triangles that share a material. They wind clockwise.
    struct Piece {
        MaterialPtr material;  ///< none while the piece is bare
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
    };

    Model() = default;
    explicit Model(Piece piece);

    Model& operator+=(const Model& other);
    friend Model operator+(Model left, const Model& right) { return std::move(left += right); }

    // Placing. Angles are degrees; turns and scales are about the origin.
    Model at(Vec3 offset) const;
    Model at(float x, float y, float z) const { return at({x, y, z}); }
    /// Like `at`, but `y` is where the lowest point goes.
    Model on(float x, float y, float z) const;
    /// Moves the centre of the bounds to the origin.
    Model centred() const;
    Model turnedX(float degrees) const;  ///< positive tips the top towards +z
    Model turnedY(float degrees) const;  ///< positive turns +z towards +x
    Model turnedZ(float degrees) const;  ///< positive tips the top towards -x
    /// Turns the model so that what pointed up points along `direction`.
    Model aimed(Vec3 direction) const;
    /// A negative factor mirrors.
    Model scaled(Vec3 factors) const;
    Model scaled(float factor) const { return scaled(Vec3(factor)); }
    Model transformed(const Mat4& matrix) const;

    // Multiplying.
    Model pairedX() const;  ///< the model and its mirror image across x = 0
    Model pairedY() const;
    Model pairedZ() const;
    Model repeated(int count, Vec3 step) const;
    /// `count` copies, evenly turned about the y axis.
    Model around(int count) const;
    /// Adds the back of every triangle.
    Model twoSided() const;

    // Shaping.
    /// Moves every point through a smooth function. The normals follow, and creases stay creases.
    Model warped(const std::function<Vec3(Vec3)>& warp) const;
    /// Gives every triangle its own flat normal.
    Model faceted() const;
    Model insideOut() const;
    /// Lets `change` edit every vertex.
    Model edited(const std::function<void(Vertex&)>& change) const;

    // Painting. `paint` covers only what is still bare, so details are painted first and the whole last.
    Model paint(Paint paint) const;
    Model paint(MaterialPtr material, Color tint = colors::white) const;
    /// Multiplies the colours by a brightness that depends on the place.
    Model shaded(const std::function<float(Vec3)>& brightness) const;
    /// Stretches the texture coordinates, which shapes give in metres, to cover `area` of a texture once.
    Model fitted(Rect area = {0, 0, 1, 1}) const;
    /// Lays a texture once over the model's front (seen from -z), and straight through it.
    Model projected() const;

    // Results.
    const std::vector<Piece>& pieces() const { return parts; }
    Bounds bounds() const;
    /// One submesh for each entry of `materials()`, in the order of first use.
    MeshPtr mesh() const;
    /// What is still bare is matte white.
    std::vector<MaterialPtr> materials() const;

private:
    void add(const Piece& piece);
    Model rewound() const;

    std::vector<Piece> parts;
};

}  // namespace taltrove::kit
