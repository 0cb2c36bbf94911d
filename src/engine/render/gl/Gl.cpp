/*
 * Creates and deletes device objects and keeps a set of the live ones, so that `resetAll` can
 * delete them together. `create` enters an object and `reset` takes it out and sets its name back
 * to 0. The functions at the end lead from a shader path or a texture to its program or store.
 */
#include "engine/render/gl/Gl.h"

#include <mutex>
#include <unordered_set>

#include "engine/render/Shader.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/TextureStore.h"

namespace taltrove::gl {
namespace {

std::mutex liveObjectsMutex;  // the precompiler's threads have objects too

std::unordered_set<Object*>& liveObjects() {
    static auto& objects = *new std::unordered_set<Object*>;  // outlives the assets in other statics
    return objects;
}

}  // namespace

GLuint Object::create() {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
    const std::scoped_lock lock(liveObjectsMutex);
    // `reset` returns at once for the name 0, so an entry without a name would keep `resetAll`
    // looping for ever.
    if (name != 0) liveObjects().insert(this);
    return name;
}

void Object::reset() {
    if (name == 0) return;
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
    }
    name = 0;
    const std::scoped_lock lock(liveObjectsMutex);
    liveObjects().erase(this);
}

// Starts from `begin()` each time because `reset` erases the entry. It holds no lock around the
// call, since `reset` locks the same mutex, which is not recursive.
void Object::resetAll() {
    while (!liveObjects().empty()) (*liveObjects().begin())->reset();
}

GLuint useProgram(const std::string& shaderPath, std::string_view defines) {
    return Variants::of(*Shader::load(shaderPath), defines).use();
}

void bindTexture(const Texture& texture, int unit) {
    // Comes before the unit is chosen, as a texture may still have to be painted, and a painter
    // that draws could select another unit.
    TextureStore& store = TextureStore::of(texture);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(store.target(), store.id());
}

void prepare(const Texture& texture) {
    TextureStore::of(texture);
}

}  // namespace taltrove::gl
