/*
 * Makes the sky's meshes and pictures by calculation, without image files. Dome and cloud layer
 * come from shell, which joins rings of vertices, while the stars are small diamonds scattered by
 * a seeded generator. Cloud pictures are made of noise that repeats at the edges, and sun, glow
 * and moon are painted by roundPicture from a function of the distance or point. Apart from the
 * dome, which the caller rescales, results are kept under a resource path, so each path has to
 * belong to one shape.
 */
#include "content/sky/SkyShapes.h"

#include "content/kit/Canvas.h"
#include "content/kit/Noise.h"
#include "engine/math/Random.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Resources.h"

namespace taltrove::content::skyShapes {
namespace {

constexpr std::uint32_t segments = 24;

/// A shell seen from inside, with a ring of vertices at each elevation. `addVertex` is given their directions.
MeshPtr shell(std::initializer_list<float> elevations, const std::function<void(Mesh&, Vec3)>& addVertex) {
    auto mesh = std::make_shared<Mesh>();
    for (const float elevation : elevations)
        for (std::uint32_t i = 0; i < segments; ++i)
            addVertex(*mesh, fromEuler(-elevation, 360.f * float(i) / segments, 0) * axis::forward);
    // Joins each ring to the one above, so `addVertex` must add exactly one position per call. The
    // top ring has nothing above it and ends the loop.
    for (std::uint32_t low = 0; low + segments < mesh->positions.size(); ++low) {
        // Wraps within the ring: vertex 23 is followed by 0, and 47 by 24.
        const std::uint32_t next = low - low % segments + (low + 1) % segments;
        mesh->indices.insert(mesh->indices.end(), {low, low + segments, next + segments, low, next + segments, next});
    }
    return mesh;
}

MeshPtr makeStars() {
    constexpr int count = 300;
    auto mesh = std::make_shared<Mesh>();
    // The fixed seed gives the same stars each time. Adding, dropping or reordering the draws
    // below changes the whole sky.
    Random random{3};
    for (int star = 0; star < count; ++star) {
        const Quat towards = facing(random.direction());
        // The cube makes bright stars rare: half of them stay below 0.125.
        const float magnitude = std::pow(random.value(), 3.f);
        const Color hue = blend(Color::hex(0xffe9cf), Color::hex(0xcfe0ff), random.value());
        const auto first = std::uint32_t(mesh->positions.size());
        for (const Vec2 corner : {Vec2{-1, 0}, {0, 1}, {1, 0}, {0, -1}}) {
            mesh->positions.push_back(towards * Vec3{corner * (0.0013f + 0.0015f * magnitude), 1});
            mesh->colors.push_back(hue.shaded(0.45f + 0.55f * magnitude));
        }
        mesh->indices.insert(mesh->indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    return mesh;
}

Bitmap paintHeaps() {
    constexpr int size = 448, towardsLight = 6;
    std::vector<float> thickness(size * size);
    for (int i = 0; i < size * size; ++i) {
        const Vec2 uv = Vec2{i % size, i / size} / float(size);
        // Two grids at an angle to each other, so that neither shows.
        const Vec2 turned = glm::fract(Vec2{2 * uv.x + uv.y, 2 * uv.y - uv.x});
        const float billows = std::abs(kit::noise(turned, {15, 15}, 22) - 0.5f) * 2;
        thickness[i] = 0.42f * kit::noise(uv, {8, 8}, 21) + 0.36f * kit::clouds(turned, {6, 6}, 2, 26) +
                       0.1f * billows + 0.14f * kit::clouds(uv, {50, 50}, 2, 27);
    }
    Bitmap picture{size, size};
    for (int i = 0; i < size * size; ++i) {
        // A second pass, because it reads thickness 6 rows further on, and past the last row it
        // wraps to the first: row 445 looks at row 3. Where the cloud is thicker than there it is
        // painted lighter, so a difference of 0.1 gives 0.72 instead of 0.5.
        const float neighbour = thickness[(i + towardsLight * size) % (size * size)];
        picture.set(i % size, i / size, {thickness[i], 0.5f + 2.2f * (thickness[i] - neighbour), 0});
    }
    return picture;
}

Color veil(Vec2 uv) {
    // The slant also uses whole factors, so the veils still join at the edges. The uneven grid of
    // 5 by 22 draws the noise out into streaks.
    const Vec2 combed{uv.x + uv.y, uv.y + 0.06f * kit::noise(uv, {6, 6}, 23)};
    const float wisps = smoothProgress(0.4f, 0.85f, kit::clouds(glm::fract(combed), {5, 22}, 4, 24));
    return Color::grey(wisps * smoothProgress(0.3f, 0.7f, kit::noise(uv, {4, 4}, 25)));
}

/// A round picture; `shade` is given points in the unit circle.
TexturePtr roundPicture(const char* path, int size, Color (*shade)(Vec2 point)) {
    return Resources::loadOrMake<Texture>(path, [=] {
        return kit::drawnTexture({size, size}, colors::clear, [=](kit::Canvas& canvas) {
            // Maps the picture to -1..1 on both axes. The corners lie outside the circle, so
            // `shade` has to be transparent there or the square would show.
            canvas.wash([=](Vec2 uv) { return shade(uv * 2.f - 1.f); });
        });
    });
}

Color moonFace(Vec2 point) {
    constexpr float radius = 0.4f;
    const float out = length(point) / radius;
    const Color halo = Color::hex(0xb4c8ff, 0.3f * std::pow(progress(1, radius, length(point)), 2.5f));
    // The point on a ball seen from the front, which bends the markings towards the rim. Outside
    // the disc the root would be of a negative number, hence the max.
    const Vec3 surface{point / radius, std::sqrt(std::max(0.f, 1 - out * out))};
    const float seas = smoothProgress(0.45f, 0.62f, kit::noise(surface * 2.1f + 7.f, 5));
    const float craters = kit::noise(surface * 9.f, 6);
    const Color face = blend(Color::hex(0xf4f3ea), Color::hex(0xa9b1c2), 0.7f * seas + 0.25f * craters);
    // The narrow band around the rim smooths the edge between face and halo.
    return blend(halo, face.shaded(0.86f + 0.14f * surface.z), smoothProgress(1.02f, 0.96f, out));
}

}  // namespace

MeshPtr dome() {
    return shell({-90, -20, 0, 3, 7, 12, 19, 28, 40, 55, 72, 90}, [](Mesh& mesh, Vec3 direction) {
        const float lowness = 1 - clamp01(direction.y);
        mesh.positions.push_back(direction);
        // The gradient runs from 0.1 at the horizon and below to 1.1 at the zenith, and changes
        // fastest low down: at 30 degrees it has already reached 0.975. That is why the rings
        // crowd near the horizon.
        mesh.uvs.emplace_back(0, 1.1f - lowness * lowness * lowness);
        mesh.colors.push_back(blend(Color::hex(0x3f7ad6), Color::hex(0xbfd6ec), lowness));
    });
}

MeshPtr cloudLayer() {
    return Resources::loadOrMake<Mesh>("Sky/CloudLayer", [] {
        return shell({1, 4, 8, 13, 19, 26, 34, 43, 54, 66, 78, 90}, [](Mesh& mesh, Vec3 direction) {
            // Stores the shell lying on its side, with the zenith along z; the rig's turn of -90
            // degrees sets it upright.
            mesh.positions.emplace_back(direction.x, -direction.z, direction.y);
            // Spreads the picture as on a flat ceiling, so clouds crowd together in the distance.
            // The 0.18 keeps the division finite near the horizon.
            mesh.uvs.push_back(Vec2{direction.x, direction.z} / (direction.y + 0.18f) * 0.3f);
            // The lowest ring, at 1 degree, has a height of 0.017 and is fully transparent, so the
            // layer ends without an edge.
            mesh.colors.push_back(colors::white.withAlpha(smoothProgress(0.02f, 0.2f, direction.y)));
        });
    });
}

MeshPtr stars() {
    return Resources::loadOrMake<Mesh>("Sky/Stars", makeStars);
}

TexturePtr cloudHeaps() {
    return Resources::loadOrMake<Texture>("Sky/Heaps", [] { return Texture::painted(paintHeaps, {.hasMips = false}); });
}

TexturePtr cloudVeils() {
    return Resources::loadOrMake<Texture>("Sky/Veils", [] {
        const auto paint = [](kit::Canvas& canvas) { canvas.wash(veil); };
        return kit::drawnTexture({256, 256}, colors::black, paint, {.hasMips = false});
    });
}

TexturePtr sunDisc() {
    return roundPicture("Sky/Sun", 128, [](Vec2 point) {
        const float corona = std::pow(progress(1, 0.15f, length(point)), 4.f);
        // Taking the larger of the two keeps alpha within 1 where the core, about a fifth of the
        // radius, overlaps the corona.
        return colors::white.withAlpha(std::max(0.75f * corona, smoothProgress(0.22f, 0.18f, length(point))));
    });
}

TexturePtr glow() {
    return roundPicture("Sky/Glow", 64, [](Vec2 point) {
        return colors::white.withAlpha(std::pow(progress(1, 0, length(point)), 2.f));
    });
}

TexturePtr moon() {
    return roundPicture("Sky/Moon", 192, moonFace);
}

}  // namespace taltrove::content::skyShapes
