#pragma once

#include <array>
#include <initializer_list>
#include <map>
#include <vector>

#include "engine/render/Properties.h"
#include "engine/render/gl/Gl.h"

namespace taltrove::gl {

/// The uniforms that the renderer itself fills, by their place in `Program::slot`.
enum class Slot { Surface, Lamps, Count };

/// Texture units that the renderer itself fills. Named textures take those after them.
enum Unit { surfaceUnit, shadowUnit, probeUnit, firstNamedUnit };

/// One variant of a shader, linked.
class Program {
public:
    /// Makes it current, and gives its name; 0 if it did not compile.
    GLuint use();
    GLint slot(Slot which) const { return slots[std::size_t(which)]; }
    /// Gives every other uniform its value from the first of `sources` that has one, else zero or white.
    void apply(std::initializer_list<const Properties*> sources) const;
    /// Of the textures that `apply` binds.
    std::vector<std::string> textureNames() const;

private:
    friend class Variants;

    struct Uniform {
        std::string name;
        GLint location;
        GLenum type;
        int unit;
    };

    void link(const std::string& path, std::string_view defines);
    void listUniforms();

    Object object{Object::Kind::Program};
    bool isBroken = false;
    int usedInScene = 0;  // by `Variants::forDrawing`
    std::array<GLint, std::size_t(Slot::Count)> slots{};
    std::vector<Uniform> uniforms;
};

/// The programs made from one shader so far.
class Variants {
public:
    static Program& of(const Shader& shader, std::string_view defines);
    /// The same on the main thread, where it counts as a use in the present scene.
    static Program& forDrawing(const Shader& shader, std::string_view defines);
    /// Frees each program drawn with that the last few scenes did not use. It is linked again when next asked for,
    /// from the driver's cache of compiled shaders.
    static void forgetUnused();
    /// Of those drawn with, how many are linked.
    static int linkedCount();

    Variants() = default;
    Variants(const Variants&) = delete;
    Variants& operator=(const Variants&) = delete;
    ~Variants();

private:
    std::map<std::string, Program, std::less<>> programs;
    bool isListed = false;  // only those of the main thread are
};

}  // namespace taltrove::gl
