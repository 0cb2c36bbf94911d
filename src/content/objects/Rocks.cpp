/*
 * Builds two rock props from balls that are sliced by random planes, stretched to a given size and
 * tinted by slope and height. The seed drives both the slices and the moss.
 */
#include "content/objects/Families.h"

namespace taltrove::content {
namespace {

using namespace kit;

/// A ball with slices knocked off it, cut flat where it meets the ground, and mossy on top.
Model boulder(Vec3 size, int seed) {
    Dice dice(seed);
    Model rock = sphere(1, 12).turnedX(70);
    for (int slice = 0; slice < 16; ++slice) {
        const Vec3 normal = dice.direction();
        const float depth = dice.between(0.6f, 0.85f);
        rock = rock.edited([&](Model::Vertex& vertex) {
            // A point beyond the plane is pushed back onto it: at 0.95 along the normal with a
            // depth of 0.7 it moves 0.25. Points inside stay put.
            vertex.position -= normal * std::max(dot(vertex.position, normal) - depth, 0.f);
        });
    }
    rock = rock.edited([](Model::Vertex& vertex) { vertex.position.y = std::max(vertex.position.y, -0.3f); });
    return rock.scaled(size / rock.bounds().size())
        .centred()
        .on(0, 0, 0)
        .faceted()
        .paint(stone(0xa4a29c))
        .edited([&](Model::Vertex& vertex) {
            const Vec3 at = vertex.position, facing = glm::abs(vertex.normal);
            // Lays the texture along the axis that the facet faces most. This needs the normals of
            // faceted(), so it comes after that call.
            vertex.uv = facing.y > 0.6f ? Vec2(at.x, at.z) : Vec2(facing.x > facing.z ? at.z : at.x, at.y);
            const float moss = progress(0.7f, 1, vertex.normal.y) * noise(at * 2.f, seed);
            vertex.color = blend(vertex.color, Color::hex(0x7c9450), moss).shaded(0.8f + 0.25f * at.y / size.y);
        });
}

constexpr Prop rocks[] = {
    {"QdiRock01i01",
     [] {
         return boulder({1.7f, 0.9f, 1.3f}, 1);
     },
     Substance::Stone, Collision::Exact},
    {"QdiRock01i02",
     [] {
         return boulder({1.8f, 2.2f, 1.5f}, 4) + boulder({1, 0.6f, 0.9f}, 3).at(0.7f, 0, -0.5f);
     },
     Substance::Stone, Collision::Exact},
};

}  // namespace

void defineRocks() {
    addProps("QdiRock01Col", rocks);
}

}  // namespace taltrove::content
