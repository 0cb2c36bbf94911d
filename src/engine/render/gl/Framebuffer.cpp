#include "engine/render/gl/Framebuffer.h"

#include "engine/host/Screen.h"
#include "engine/render/gl/TextureStore.h"

namespace taltrove::gl {
namespace {

Object sharedFramebuffer{Object::Kind::Framebuffer};

bool holdsFloats() {
    GLint type = 0;
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_TYPE, &type);
    return type == GL_HALF_FLOAT || type == GL_FLOAT;
}

}  // namespace

int largestSize() {
    GLint edge = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &edge);
    return edge;
}

IVec2 Framebuffer::size() const {
    return target ? glm::max(target->size() >> level, 1) : Screen::size();
}

void Framebuffer::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, target ? sharedFramebuffer.id() : 0);
    if (target) {
        const GLenum face = target->format().isCube ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + cubeFace : GL_TEXTURE_2D;
        const GLuint depth = target->depth() && level == 0 ? TextureStore::of(*target->depth()).id() : 0;
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, face, TextureStore::of(*target).id(), level);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    }
    glViewport(0, 0, size().x, size().y);
    glDisable(GL_SCISSOR_TEST);
}

void Framebuffer::clear(const Color& color) const {
    bind();
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

Bitmap Framebuffer::read() const {
    bind();
    Bitmap bitmap(size().x, size().y);
    if (!holdsFloats()) {
        glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
        return bitmap;
    }
    std::vector<Color> floats(bitmap.pixels.size());
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_FLOAT, floats.data());
    std::ranges::transform(floats, bitmap.pixels.begin(), Pixel::from);
    return bitmap;
}

KeptFramebuffer::KeptFramebuffer() {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &binding);
    glGetIntegerv(GL_VIEWPORT, viewport);
}

KeptFramebuffer::~KeptFramebuffer() {
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(binding));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

}  // namespace taltrove::gl
