/*
 * Checks the modelling and drawing kit by measurable results: the volume and normals of solids,
 * the merging of painted pieces, the period of patterns and the clipping of strokes. `Survey` does
 * the measuring for solids, and the table beside it gives the volume that geometry demands for
 * each.
 */
#include <gtest/gtest.h>

#include "content/kit/Canvas.h"
#include "content/kit/Noise.h"
#include "content/kit/Shapes.h"

namespace taltrove::kit {
namespace {

/// What a closed model encloses (negative when it is inside out), and how many normals oppose their triangle.
struct Survey {
    float volume = 0;
    int opposedNormals = 0;

    explicit Survey(const Model& model) {
        for (const Model::Piece& piece : model.pieces()) {
            for (std::size_t i = 0; i < piece.indices.size(); i += 3) {
                const auto corner = [&](int n) { return piece.vertices[piece.indices[i + n]]; };
                const Vec3 facing =
                    cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
                // Each triangle spans a tetrahedron with the origin, and the signed volumes add up
                // to what the surface encloses. For the corners {1, 0, 0}, {0, 1, 0} and {0, 0,
                // 1}, `facing` is {1, 1, 1} and the share 1/6.
                volume += dot(corner(0).position, facing) / 6;
                // Written as a negation so that a normal that is not a number counts as opposed. A
                // triangle without area gives 0 and passes.
                for (int n = 0; n < 3; ++n) opposedNormals += !(dot(corner(n).normal, facing) > -1e-6f);
            }
        }
    }
};

TEST(Kit, SolidsAreClosedAndFaceOutwards) {
    const Outline corner{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // The first beam is 5 long, from steps of 3 and 4, times 1 x 2, hence 10. The concave outline
    // has an area of 3 and a depth of 2. The bent tube loses 0.5 from each leg and gains a quarter
    // circle of about 0.785, so 19.785 times 0.01 pi. The warp doubles heights, and its shear
    // leaves the volume alone.
    const struct {
        const char* name;
        Model model;
        float volume;
    } solids[] = {
        {"box", box({1, 2, 3}), 6},
        {"bevelled box", box({1, 2, 3}, 0.02f), 6},
        {"beam", beam({1, 1, 1}, {1, 4, 5}, {1, 2}), 10},
        {"upright beam", beam({0, 2, 0}, {0, 0, 0}, {1, 2}), 4},
        {"concave extrusion", extrusion(corner, 2), 6},
        {"extrusion drawn the other way round", extrusion({corner.rbegin(), corner.rend()}, 2, 0.02f), 6},
        {"cylinder", cylinder(1, 2, 48), 2 * pi},
        {"bevelled cylinder", cylinder(1, 2, 48, 0.02f), 2 * pi},
        {"cone", cone(1, 0, 3, 48), pi},
        {"sphere", sphere(1, 48), 4 * pi / 3},
        {"torus", torus(2, 0.5f, 48, 32), pi * pi},
        {"cushion", cushion({1, 2, 3}, 0.03f), 6},
        {"bent tube", tube(bent({{0, 0, 0}, {0, 10, 0}, {10, 10, 0}}, 0.5f, 6), 0.1f, 48), 0.198f * pi},
        {"mirrored", box({1, 2, 3}).at(2, 0, 0).pairedX(), 12},
        {"turned and warped", box({1, 2, 3}).turnedY(30).warped([](Vec3 p) { return Vec3(p.x + p.y, 2 * p.y, p.z); }),
         12},
    };
    for (const auto& [name, model, volume] : solids) {
        const Survey survey(model.at(3, 4, 5));  // away from the origin, a hole would show in the volume
        // The tolerance of 1.5 percent leaves room for bevels and for round shapes made of flat
        // sides; 48 sides lose about 0.3 percent of a circle's area.
        EXPECT_NEAR(survey.volume, volume, 0.015f * volume) << name;
        EXPECT_EQ(survey.opposedNormals, 0) << name;
    }
}

TEST(Kit, PaintCoversOnlyWhatIsBareAndEachFinishIsOneDraw) {
    const Model brick = box(Vec3(1));
    // The last coat reaches only the third brick, as the first two are already painted. Red and
    // blue share the gloss finish, so three bricks end in two pieces, with red at the front of the
    // first and blue at its back.
    const Model model = (brick.paint(gloss(0xff0000)) + brick.paint(metal(0xffffff)) + brick).paint(gloss(0x0000ff));

    EXPECT_EQ(model.materials(), (std::vector{materialOf(Finish::Gloss), materialOf(Finish::Metal)}));
    EXPECT_EQ(model.pieces().front().vertices.front().color, colors::red);
    EXPECT_EQ(model.pieces().front().vertices.back().color, colors::blue);
}

TEST(Kit, PatternsRepeatWithTheUnitSquare) {
    for (const Vec2& uv : circle(0.37f, 23)) {
        // A shift by whole units, in both directions and by different amounts, must land on the
        // same spot of the pattern.
        const Vec2 next = uv + Vec2(1, -2);
        EXPECT_NEAR(clouds(uv, {3, 5}), clouds(next, {3, 5}), 1e-3f);
        EXPECT_NEAR(mosaic(uv, {4, 6}).edge, mosaic(next, {4, 6}).edge, 1e-3f);
        // An id jumps at a border and is compared exactly. The small offset keeps a coordinate of
        // 0 off such a border, where rounding could tip the two points into different bricks.
        EXPECT_EQ(courses(uv + 0.01f, {3, 4}, 0.5f).id, courses(next + 0.01f, {3, 4}, 0.5f).id);
    }
}

TEST(Kit, StrokesOverTheEdgeOfACanvasAreCutOff) {
    Canvas canvas({16, 8}, colors::black);
    canvas.disc({0, 0}, 0.25f, colors::red).fill(rectangle({0.5f, 9}), colors::green, {1, 0});
    canvas.line({{-3, -3}, {-2, 5}}, 0.1f, colors::white).text("W", {0.5f, 4}, 0.5f, colors::white);

    EXPECT_EQ(canvas.bitmap().get(0, 0), colors::red);
    EXPECT_EQ(canvas.bitmap().get(15, 7), colors::green);
    // A pixel between the two shapes stays black, so what was cut off at one edge has not come
    // back elsewhere.
    EXPECT_EQ(canvas.bitmap().get(8, 7), colors::black);
}

}  // namespace
}  // namespace taltrove::kit
