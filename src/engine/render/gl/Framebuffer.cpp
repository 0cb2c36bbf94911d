/*
 * Directs drawing to the screen, to a level or cube face of a target, or to a shared multisampled
 * buffer. One framebuffer object serves all targets, so `bind` attaches the textures anew each
 * time. With `smoothsEdges`, `resolve` has to run before the sample buffer is bound at another
 * size, which would discard the samples.
 */
#include "engine/render/gl/Framebuffer.h"

#include "engine/host/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/TextureStore.h"

namespace taltrove::gl {
namespace {

constexpr int samplesPerPixel = 4;

Object sharedFramebuffer{Object::Kind::Framebuffer};

/// One serves all targets, since no picture interrupts another once its drawing has begun.
class SampleBuffer {
public:
    void bind(GLenum role, IVec2 wantedSize) {
        // Read before `id()` is used, after which the framebuffer would no longer look new. A new
        // one needs its attachments even if the size is the same as before, as after
        // `Object::resetAll`.
        const bool isNew = !framebuffer.exists();
        glBindFramebuffer(role, framebuffer.id());
        if (std::exchange(size, wantedSize) == wantedSize && !isNew) return;
        attach(role, GL_COLOR_ATTACHMENT0, color, GL_RGBA16F);
        attach(role, GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT24);
    }

private:
    void attach(GLenum role, GLenum place, Object& buffer, GLenum format) const {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.id());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samplesPerPixel, format, size.x, size.y);
        glFramebufferRenderbuffer(role, place, GL_RENDERBUFFER, buffer.id());
    }

    Object framebuffer{Object::Kind::Framebuffer};
    Object color{Object::Kind::Renderbuffer}, depth{Object::Kind::Renderbuffer};
    IVec2 size{0};
} sampleBuffer;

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

bool canSmoothEdgesOf(const RenderTarget& target) {
    if (Graphics::isSoftware() || !Graphics::drawsHalfFloats() || target.size() != Screen::size()) return false;
    GLint mostSamples = 0;
    glGetInternalformativ(GL_RENDERBUFFER, GL_RGBA16F, GL_SAMPLES, 1, &mostSamples);
    return mostSamples >= samplesPerPixel;
}

IVec2 Framebuffer::size() const {
    return target ? glm::max(target->size() >> level, 1) : Screen::size();
}

void Framebuffer::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, target ? sharedFramebuffer.id() : 0);
    if (smoothsEdges) {
        sampleBuffer.bind(GL_FRAMEBUFFER, size());
    } else if (target) {
        // The six face constants are consecutive: `cubeFace` 3 gives
        // `GL_TEXTURE_CUBE_MAP_NEGATIVE_Y`.
        const GLenum face = target->format().isCube ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + cubeFace : GL_TEXTURE_2D;
        // Without depth, 0 detaches what the last target left on the shared framebuffer. The depth
        // texture has the size of level 0 only.
        const GLuint depth = target->depth() && level == 0 ? TextureStore::of(*target->depth()).id() : 0;
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, face, TextureStore::of(*target).id(), level);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    }
    glViewport(0, 0, size().x, size().y);
    glDisable(GL_SCISSOR_TEST);
}

void Framebuffer::clear(const Color& color) const {
    bind();
    // `glClear` obeys the depth mask, so a pass that turned it off would leave old depth behind.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

Bitmap Framebuffer::read() const {
    bind();
    Bitmap bitmap(size().x, size().y);
    // The answer is about the bound framebuffer, so `bind` comes first.
    if (!holdsFloats()) {
        glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
        return bitmap;
    }
    std::vector<Color> floats(bitmap.pixels.size());
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_FLOAT, floats.data());
    std::ranges::transform(floats, bitmap.pixels.begin(), Pixel::from);
    return bitmap;
}

void Framebuffer::resolve() const {
    if (!smoothsEdges) return;
    // This binds the target for both reading and drawing, so the sample buffer must take over
    // reading afterwards. A multisampled blit needs equal rectangles, and depth needs
    // `GL_NEAREST`.
    Framebuffer{target}.bind();
    sampleBuffer.bind(GL_READ_FRAMEBUFFER, size());
    const IVec2 end = size();
    glBlitFramebuffer(0, 0, end.x, end.y, 0, 0, end.x, end.y, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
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
