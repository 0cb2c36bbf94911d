/*
 * Draws the scene around a probe into a cube texture, as six square views from one point.
 * `staleFaces` counts the faces still due and `nextFace` says where to go on. So `refresh` may
 * come halfway through a sliced picture: the count starts again at six while the faces keep
 * turning, and each is still drawn anew.
 */
#include "engine/render/ReflectionProbe.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Roster.h"
#include "engine/render/pipeline/CameraPass.h"
#include "engine/render/pipeline/Stage.h"

namespace taltrove {
namespace {

struct CubeFace {
    Vec3 forward, right, up;
};

// In the order and orientation that cube textures have.
const CubeFace cubeFaces[] = {
    {{1, 0, 0}, {0, 0, -1}, {0, -1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, -1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, 0, 1}, {1, 0, 0}, {0, -1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, -1, 0}},
};

}  // namespace

const std::vector<ReflectionProbe*>& ReflectionProbe::all() {
    return Roster<ReflectionProbe>::all();
}

void ReflectionProbe::onEnable() {
    Roster<ReflectionProbe>::add(this);
}

void ReflectionProbe::onDisable() {
    Roster<ReflectionProbe>::remove(this);
}

Bounds ReflectionProbe::box() const {
    return Bounds::around(transform().position(), size);
}

TexturePtr ReflectionProbe::texture() const {
    return customTexture ? customTexture : cube;
}

void ReflectionProbe::update() {
    const bool showsAnother = customTexture && customTexture != cube;
    if (staleFaces == 0 || showsAnother || !Graphics::isAvailable()) return;
    const gl::KeptFramebuffer kept;
    const bool isSliced = slicing == Slicing::OneFaceAFrame && cube;
    // A whole picture gets a new cube, so a changed `resolution` takes effect here. A sliced one
    // goes on in the old cube, at its old size.
    if (!isSliced)
        cube = RenderTarget::create({.size = IVec2(resolution), .hasDepth = true, .hasMips = true, .isCube = true});
    for (int due = isSliced ? 1 : faceCount; due > 0; --due) {
        drawFace(nextFace);
        nextFace = (nextFace + 1) % faceCount;
    }
    staleFaces = isSliced ? staleFaces - 1 : 0;
    gl::bindTexture(*cube);
    glGenerateMipmap(GL_TEXTURE_CUBE_MAP);
}

void ReflectionProbe::drawFace(int face) {
    const auto& [forward, right, up] = cubeFaces[face];
    // The columns are the face's axes and the probe's position, so the object's rotation plays no
    // part. Ninety degrees at an aspect of 1 makes the six views meet at their edges.
    const Mat4 toWorld(Vec4(right, 0), Vec4(up, 0), Vec4(forward, 0), Vec4(transform().position(), 1));
    Viewer viewer(inverse(toWorld), CameraSettings{.fieldOfView = 90}.projection(1), cube->size(), cullingMask);
    viewer.seesProbes = false;
    const Lighting lighting = Lighting::ofScene(viewer);
    DrawList list(viewer, lighting);
    Stage::current().draw(list);
    Pass{.framebuffer = {cube.get(), 0, face}, .size = cube->size(), .background = Background::Sky}.draw(list);
}

}  // namespace taltrove
