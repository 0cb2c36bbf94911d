/*
 * Makes a 16-bit depth texture and a framebuffer on first use. The framebuffer gets its depth
 * attachment in its first bind() and keeps it from then on.
 */
#include "engine/render/pipeline/DepthMap.h"

#include "engine/render/gl/Program.h"

namespace taltrove {

void DepthMap::allocate(IVec2 size) {
    if (texture.exists()) return;
    glActiveTexture(GL_TEXTURE0 + gl::shadowUnit);
    glBindTexture(GL_TEXTURE_2D, texture.id());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size.x, size.y);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum side : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, side, GL_CLAMP_TO_EDGE);
    // In this mode a lookup compares a reference depth with the stored ones and returns how much
    // passes, which linear filtering blends.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

void DepthMap::bind(GLenum role) {
    const bool isNew = !framebuffer.exists();
    glBindFramebuffer(role, framebuffer.id());
    if (isNew) glFramebufferTexture2D(role, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture.id(), 0);
}

}  // namespace taltrove
