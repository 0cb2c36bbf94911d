// The renderer beside its floor: the least that OpenGL itself needs for the same picture.
#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

#include "bench/FrameLog.h"
#include "engine/host/Screen.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace taltrove::bench {
namespace {

// A square of 100 by 100 gives 10,000 cubes.
constexpr int cubesInRow = 100;
const Vec3 groundSize{400, 1, 400};

Bitmap speckles() {
    Bitmap picture(256, 256);
    Random random;
    for (Pixel& pixel : picture.pixels) pixel = Pixel::from(Color::grey(random.range(0.6f, 0.9f)));
    return picture;
}

std::vector<Vec3> cubePlaces() {
    std::vector<Vec3> places;
    // Columns are centred on x and rows run away from z = 0: x goes from 1.5 * -50 = -75 to 1.5 *
    // 49 = 73.5, and z from 0 to 148.5.
    for (int z = 0; z < cubesInRow; ++z)
        for (int x = 0; x < cubesInRow; ++x) places.emplace_back(1.5f * float(x - cubesInRow / 2), 0, 1.5f * float(z));
    return places;
}

/// Looks down so that the ground fills the picture, and all cubes are in it.
Camera& addCamera() {
    Camera& camera = SceneObject::create("Camera", {0, 95, -15}, {55, 0, 0}).add<Camera>();
    camera.background = Background::Color;
    return camera;
}

void addSun(bool castsShadows) {
    Light& sun = SceneObject::create("Sun", {}, {50, -40, 0}).add<Light>();
    sun.kind = LightKind::Sun;
    sun.castsShadows = castsShadows;
}

/// One instanced draw of a textured mesh under one light, with nothing of the engine between.
class BareDraw {
public:
    // The program already exists here, since its member initialiser runs before this body. Both
    // stages are attached before linking, and the program is in use before its uniform is set. The
    // sampler keeps its default unit 0, where the texture is bound.
    BareDraw(const Mesh& mesh, const std::vector<Vec3>& places, const Mat4& toClip)
        : indexCount(GLsizei(mesh.indices.size())), instanceCount(GLsizei(places.size())) {
        attach(GL_VERTEX_SHADER, R"(#version 300 es
            layout(location = 0) in vec3 position; layout(location = 1) in vec3 normal;
            layout(location = 2) in vec2 uv; layout(location = 3) in vec3 place;
            uniform mat4 toClip; out vec3 n; out vec2 t;
            void main() { n = normal; t = uv; gl_Position = toClip * vec4(position + place, 1.0); })");
        attach(GL_FRAGMENT_SHADER, R"(#version 300 es
            precision highp float; uniform sampler2D picture; in vec3 n; in vec2 t; out vec4 color;
            void main() { color = texture(picture, t) * (0.4 + max(dot(normalize(n), vec3(0.4, 0.5, -0.3)), 0.0)); })");
        glLinkProgram(program);
        glUseProgram(program);
        glUniformMatrix4fv(glGetUniformLocation(program, "toClip"), 1, GL_FALSE, glm::value_ptr(toClip));

        glGenBuffers(GLsizei(buffers.size()), buffers.data());
        setAttribute(0, mesh.positions);
        setAttribute(1, mesh.normals);
        setAttribute(2, mesh.uvs);
        setAttribute(3, places);
        // Attribute 3 advances once per instance instead of once per vertex, so that each copy of
        // the mesh gets one place.
        glVertexAttribDivisor(3, 1);
        // The last of the five buffers holds the indices; the first four match attributes 0 to 3.
        upload(GL_ELEMENT_ARRAY_BUFFER, buffers.back(), mesh.indices);

        const Bitmap picture = speckles();
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     picture.pixels.data());
        // This filter reads the smaller levels, so the texture is incomplete until
        // `glGenerateMipmap` has filled them from level 0.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    // The destructor deletes the GL names, so a copy would delete them twice.
    BareDraw(const BareDraw&) = delete;
    ~BareDraw() {
        glDeleteTextures(1, &texture);
        glDeleteBuffers(GLsizei(buffers.size()), buffers.data());
        glDeleteProgram(program);
    }

    void draw() const {
        glViewport(0, 0, Screen::width(), Screen::height());
        glDisable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        // Clockwise triangles count as front faces, the reverse of the OpenGL default; culling
        // would otherwise remove the other side of the mesh.
        glFrontFace(GL_CW);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, instanceCount);
        // Blocks until the picture is done; without it the time would cover little more than
        // issuing the commands.
        glFinish();
    }

private:
    void attach(GLenum stage, const char* source) const {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // Only marks the shader for deletion: it lives on while it is attached, and goes with the
        // program.
        glDeleteShader(shader);
    }
    template <class T>
    static void upload(GLenum role, GLuint buffer, const std::vector<T>& values) {
        glBindBuffer(role, buffer);
        glBufferData(role, GLsizeiptr(values.size() * sizeof(T)), values.data(), GL_STATIC_DRAW);
    }
    template <class T>
    void setAttribute(GLuint index, const std::vector<T>& values) {
        upload(GL_ARRAY_BUFFER, buffers[index], values);
        glEnableVertexAttribArray(index);
        // The component count comes from the vector type, 3 for `Vec3` and 2 for `Vec2`. Stride 0
        // means tightly packed values, and the null pointer is an offset into the buffer that
        // `upload` has just bound.
        glVertexAttribPointer(index, T::length(), GL_FLOAT, GL_FALSE, 0, nullptr);
    }

    GLuint program = glCreateProgram();
    std::array<GLuint, 5> buffers{};
    GLuint texture = 0;
    GLsizei indexCount, instanceCount;
};

MeshPtr groundMesh() {
    MeshPtr mesh = Mesh::box(groundSize);
    // Larger coordinates repeat the speckles 12 times where they would have spanned the surface
    // once.
    for (Vec2& uv : mesh->uvs) uv *= 12;
    return mesh;
}

// Takes its matrices from the same camera as the engine's variant, so that both show the same
// view.
void timeBare(benchmark::State& state, const Mesh& mesh, const std::vector<Vec3>& places) {
    openScene();
    const Camera& camera = addCamera();
    game().engine.startGraphics();
    // The attributes and the index buffer are recorded in the bound vertex array, so this selects
    // the default one rather than whichever was bound last.
    glBindVertexArray(0);
    const BareDraw bare(mesh, places, camera.projectionMatrix() * camera.viewMatrix());
    timeMedianFrame(state, [&] { bare.draw(); });
    // The log takes these counters from the engine's statistics, which do not count the bare draw.
    for (const char* ofTheEngine : {"triangles", "draws"}) state.counters.erase(ofTheEngine);
}

// The scene is built by a recipe that captures by value, so it keeps its own hold on the mesh and
// places. All blocks share one mesh and one material.
void timeThroughEngine(benchmark::State& state, MeshPtr mesh, std::vector<Vec3> places, bool castsShadows) {
    openScene([=] {
        addCamera();
        addSun(castsShadows);
        // Reaches past the farthest cube: from the camera at (0, 95, -15) to (-75, 0, 148.5) is
        // about 203.
        Environment::current().shadowDistance = 220;
        const MaterialPtr material = Material::lit(colors::white, Texture::from(speckles()));
        for (const Vec3& place : places) MeshRenderer::addTo(SceneObject::create("Block", place), mesh, {material});
    });
    timeMedianFrame(state);
}

void bareGround(benchmark::State& state) {
    timeBare(state, *groundMesh(), {{0, 0, 100}});
}
void engineGround(benchmark::State& state) {
    timeThroughEngine(state, groundMesh(), {{0, 0, 100}}, false);
}
void engineGroundWithShadows(benchmark::State& state) {
    timeThroughEngine(state, groundMesh(), {{0, 0, 100}}, true);
}
void bareCubes(benchmark::State& state) {
    timeBare(state, *Mesh::box(), cubePlaces());
}
void engineCubes(benchmark::State& state) {
    timeThroughEngine(state, Mesh::box(), cubePlaces(), false);
}
void engineCubesWithShadows(benchmark::State& state) {
    timeThroughEngine(state, Mesh::box(), cubePlaces(), true);
}

TALTROVE_TIMED_ONCE(bareGround);
TALTROVE_TIMED_ONCE(engineGround);
TALTROVE_TIMED_ONCE(engineGroundWithShadows);
TALTROVE_TIMED_ONCE(bareCubes);
TALTROVE_TIMED_ONCE(engineCubes);
TALTROVE_TIMED_ONCE(engineCubesWithShadows);

}  // namespace
}  // namespace taltrove::bench
