/*
 * Turns embedded shader files into linked GL programs, one for each shader and list of defines,
 * and fills their uniforms. `Variants` looks a program up by its defines and links it when it has
 * no GL name, which is so at first and again after `forgetUnused` has freed it. Linking expands
 * the includes, compiles the same text as both stages, then lists the active uniforms, so that
 * drawing needs no lookups by name. A draw gets its program from `Variants::forDrawing`, calls
 * `use`, and then `apply`, which writes to whichever program is current.
 */
#include "engine/render/gl/Program.h"

#include <glm/gtc/type_ptr.hpp>
#include <set>
#include <sstream>
#include <unordered_set>

#include "engine/host/Embedded.h"
#include "engine/host/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"

namespace taltrove::gl {
namespace {

// A program last drawn with in scene 4 is kept through scene 7 and freed at scene 8, where 8 - 4
// exceeds 3.
constexpr int scenesKeptUnused = 3;  // outlasts the menus between two levels
// In the order of `Slot`. GL reports an array uniform under the name of its first element, hence
// the "[0]".
constexpr std::array slotNames{"uSurface[0]", "uLamps[0]"};
// In the order of `Unit`, since the index found here becomes the texture unit.
constexpr std::array unitNames{"uTexture", "uShadowMap", "uProbe"};

/// The variants drawn with on the main thread. Never destroyed, like the shaders that resources hold.
std::unordered_set<Variants*>& listedVariants() {
    static auto& all = *new std::unordered_set<Variants*>;
    return all;
}

/// The file's text with its includes put in, each once.
std::string expand(const std::string& path, std::set<std::string>& included) {
    // A file met before gives nothing, which also ends a circle of includes.
    if (!included.insert(path).second) return {};
    const auto file = embeddedFile(path);
    // The missing path goes into the shader as an error, so it shows up in the compiler's log.
    if (!file) return "#error no file " + path + "\n";
    std::string text;
    std::istringstream lines{std::string(*file)};
    for (std::string line; std::getline(lines, line);) {
        constexpr std::string_view directive = "#include \"";
        // The directive must start the line. In `#include "a/B.glsl"` the path begins at 10 and
        // the last quote is at 18, so 8 characters are taken. A `#version` line is dropped,
        // because it may stand only at the very top, where `preamble` puts it.
        if (line.starts_with(directive))
            text += expand(line.substr(directive.size(), line.rfind('"') - directive.size()), included);
        else if (!line.starts_with("#version"))
            text += line + '\n';
    }
    return text;
}

// Must come before all other text, as GLSL wants `#version` first. The precisions are spelled out
// because fragment shaders have no default for floats or for shadow samplers.
std::string preamble(std::string_view defines) {
    std::string text = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    text += "precision highp sampler2D;\nprecision highp sampler2DShadow;\nprecision highp samplerCube;\n";
    if (Graphics::isSoftware()) text += "#define SOFTWARE\n";
    std::istringstream words{std::string(defines)};
    for (std::string word; words >> word;) {
        // "GLYPHS PASS=1" becomes the two lines "#define GLYPHS" and "#define PASS 1".
        std::ranges::replace(word, '=', ' ');
        text += "#define " + word + '\n';
    }
    return text;
}

// A stage that fails to compile is logged and attached all the same. Linking then fails too, and
// that is what marks the program as broken.
void attachStage(GLuint program, GLenum stage, const std::string& source, const std::string& path) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        char message[2000] = {};
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        Log::warning("{} does not compile: {}", path, message);
    }
    glAttachShader(program, shader);
    // While attached, the shader is merely flagged for deletion. It goes when the program does.
    glDeleteShader(shader);
}

// Widens a value to four components. A lone number fills all four, so 0.5 can feed a vector of any
// size, while shorter vectors are padded with zeros. No value, a matrix or a texture gives zero.
Vec4 asVector(const Properties::Value* value) {
    if (const auto* number = std::get_if<float>(value)) return Vec4(*number);
    if (const auto* pair = std::get_if<Vec2>(value)) return {*pair, 0, 0};
    if (const auto* triple = std::get_if<Vec3>(value)) return {*triple, 0};
    if (const auto* color = std::get_if<Color>(value)) return color->rgba();
    const auto* vector = std::get_if<Vec4>(value);
    return vector ? *vector : Vec4(0);
}

// The type declared in the shader decides the call, not the type of the value: a float uniform
// given a vector takes its x. A matrix without a value becomes the identity. The program must be
// current.
void setUniform(GLint location, GLenum type, int unit, const Properties::Value* value) {
    const Vec4 vector = asVector(value);
    const auto* matrix = std::get_if<Mat4>(value);
    const auto* texture = std::get_if<TexturePtr>(value);
    switch (type) {
        case GL_FLOAT: return glUniform1f(location, vector.x);
        case GL_FLOAT_VEC2: return glUniform2fv(location, 1, &vector.x);
        case GL_FLOAT_VEC3: return glUniform3fv(location, 1, &vector.x);
        case GL_FLOAT_VEC4: return glUniform4fv(location, 1, &vector.x);
        case GL_INT:
        case GL_BOOL: return glUniform1i(location, roundToInt(vector.x));
        case GL_FLOAT_MAT4:
            return glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(matrix ? *matrix : Mat4(1)));
        case GL_SAMPLER_2D:
        case GL_SAMPLER_CUBE: return bindTexture(texture && *texture ? **texture : *Texture::white(), unit);
    }
}

}  // namespace

// The map's entries do not move when others are added, so the reference stays good while the
// shader's variants live. A program that failed to link keeps its GL name, so it is not compiled
// again at each request.
Program& Variants::of(const Shader& shader, std::string_view defines) {
    auto& programs = shader.variants.obtain().programs;
    auto found = programs.find(defines);
    if (found == programs.end()) found = programs.try_emplace(std::string(defines)).first;
    Program& program = found->second;
    if (!program.object.exists()) program.link(shader.path(), defines);
    return program;
}

Program& Variants::forDrawing(const Shader& shader, std::string_view defines) {
    Variants& variants = shader.variants.obtain();
    // True just the first time, so the set is touched once for each shader and not at each draw.
    if (!std::exchange(variants.isListed, true)) listedVariants().insert(&variants);
    Program& program = of(shader, defines);
    program.usedInScene = Scenes::loadCount();
    return program;
}

// Frees the GL program but leaves its entry in the map, so that references hold and `of` can link
// it anew. A count of 0 means that no scene has been noted for it, as with programs made through
// `of` alone.
void Variants::forgetUnused() {
    for (Variants* variants : listedVariants())
        for (auto& [defines, program] : variants->programs)
            if (program.usedInScene != 0 && Scenes::loadCount() - program.usedInScene > scenesKeptUnused)
                program.object.reset();
}

int Variants::linkedCount() {
    int count = 0;
    for (const Variants* variants : listedVariants())
        for (const auto& [defines, program] : variants->programs) count += program.object.exists();
    return count;
}

// Otherwise `forgetUnused` would walk into a destroyed object.
Variants::~Variants() {
    if (isListed) listedVariants().erase(this);
}

// Ask `Variants` for the program before calling this in a later frame: once its name has been
// freed, `id` would make a new and empty one.
GLuint Program::use() {
    const GLuint name = isBroken ? 0 : object.id();
    glUseProgram(name);
    return name;
}

// Writes all listed uniforms at each call, even those without a value, because GL keeps uniforms
// in the program and the last material's would show through. Earlier sources win, and null ones
// are skipped.
void Program::apply(std::initializer_list<const Properties*> sources) const {
    for (const Uniform& uniform : uniforms) {
        const Properties::Value* value = nullptr;
        for (const Properties* source : sources)
            if (source && !value) value = source->find(uniform.name);
        setUniform(uniform.location, uniform.type, uniform.unit, value);
    }
}

std::vector<std::string> Program::textureNames() const {
    std::vector<std::string> names;
    // Uniforms that are not samplers carry unit 0, below `firstNamedUnit`.
    for (const Uniform& uniform : uniforms)
        if (uniform.unit >= firstNamedUnit) names.push_back(uniform.name);
    return names;
}

void Program::link(const std::string& path, std::string_view defines) {
    Log::info("Compiling {} {}", path, defines);
    std::set<std::string> included;
    const std::string head = preamble(defines), body = expand(path, included);
    attachStage(object.id(), GL_VERTEX_SHADER, head + "#define VERTEX\n" + body, path);
    attachStage(object.id(), GL_FRAGMENT_SHADER, head + "#define FRAGMENT\n" + body, path);
    glLinkProgram(object.id());
    GLint isLinked = 0;
    glGetProgramiv(object.id(), GL_LINK_STATUS, &isLinked);
    // Set before `listUniforms`, whose call of `use` would bind 0 for a broken program.
    isBroken = !isLinked;
    if (isLinked) return listUniforms();
    char message[2000] = {};
    glGetProgramInfoLog(object.id(), sizeof message, nullptr, message);
    Log::warning("{} does not link: {}", path, message);
}

// Leaves the program current, as setting the samplers' units requires.
void Program::listUniforms() {
    const GLuint program = use();
    // GL silently ignores writes to location -1, so callers need not ask whether this variant has
    // the slot.
    slots.fill(-1);
    uniforms.clear();
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = firstNamedUnit;
    for (GLint i = 0; i < count; ++i) {
        char text[128] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, GLuint(i), sizeof text, nullptr, &size, &type, text);
        const std::string_view name = text;
        const GLint location = glGetUniformLocation(program, text);
        if (location < 0) continue;  // part of a block

        if (const auto slot = std::ranges::find(slotNames, name); slot != slotNames.end()) {
            slots[slot - slotNames.begin()] = location;
        } else if (const auto unit = std::ranges::find(unitNames, name); unit != unitNames.end()) {
            // The unit is stored in the program, so setting it once after linking is enough.
            glUniform1i(location, GLint(unit - unitNames.begin()));
        } else {
            const bool isSampler = type == GL_SAMPLER_2D || type == GL_SAMPLER_CUBE;
            // Two named textures get units 3 and 4, in the order that GL lists them.
            if (isSampler) glUniform1i(location, nextUnit);
            uniforms.push_back({text, location, type, isSampler ? nextUnit++ : 0});
        }
    }
}

}  // namespace taltrove::gl
