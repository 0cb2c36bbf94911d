/*
 * Copies out of a DrawKey what is needed to repeat its kind of draw, then makes that draw with
 * tiny blank textures. of() reads the live material and its textures, while draw() works from the
 * copied values alone. It needs a current context, whose bindings and state it changes without
 * restoring them.
 */
#include "engine/render/pipeline/DrawSample.h"

#include <bit>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/Program.h"
#include "engine/render/pipeline/DepthMap.h"

namespace taltrove {

DrawSample::TextureForm DrawSample::TextureForm::of(const TexturePtr& texture) {
    if (!texture) return {};
    // Keeps only whether an edge is a power of two: 256 becomes 4 and 300 becomes 5. Textures of
    // many sizes thus give equal samples.
    const auto shrunk = [](int edge) { return std::has_single_bit(unsigned(edge)) ? 4 : 5; };
    return {texture->sampling(), shrunk(texture->size().x), shrunk(texture->size().y)};
}

TexturePtr DrawSample::TextureForm::make() const {
    return Texture::from(Bitmap(width, height), sampling);
}

DrawSample DrawSample::of(const DrawKey& key, Role role) {
    const Material& material = *key.material;
    DrawSample sample{.shaderPath = shaderFor(material, role).path(),
                      .defines = definesFor(key, role),
                      .state = DrawState::of(material, role),
                      .isShadow = role == Role::Shadow,
                      .surface = TextureForm::of(material.texture)};
    for (const auto& [name, value] : material.properties)
        if (const auto* texture = std::get_if<TexturePtr>(&value))
            sample.namedTextures[name] = TextureForm::of(*texture);
    return sample;
}

void DrawSample::draw() const {
    const Shader shader(shaderPath);
    gl::Program& program = gl::Variants::of(shader, defines);
    if (program.use() == 0) return;

    Properties textures;
    // Goes by the program's names, so a texture that the material doesn't set still gets a default
    // one of 4 by 4.
    for (const std::string& name : program.textureNames())
        textures.set(name, (namedTextures.contains(name) ? namedTextures.at(name) : TextureForm{}).make());
    program.apply({&textures});
    const TexturePtr picture = surface.make();
    gl::bindTexture(*picture, gl::surfaceUnit);
    DepthMap shadows;
    shadows.allocate(DepthMap::standInSize);
    // A shadow draw needs a target that has depth alone, while the others go to the context's
    // default framebuffer.
    isShadow ? shadows.bind(GL_FRAMEBUFFER) : glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glEnable(GL_DEPTH_TEST);
    state.apply();

    gl::Object instances{gl::Object::Kind::Buffer};
    const gl::Instance nowhere{};
    glBindBuffer(GL_ARRAY_BUFFER, instances.id());
    glBufferData(GL_ARRAY_BUFFER, sizeof nowhere, &nowhere, GL_STREAM_DRAW);
    gl::Geometry speck;
    // With no extent, all corners fall on one point.
    speck.addCard(Vec3(0), Vec3(0), Vec3(0), {});
    speck.draw(speck.whole(), instances.id(), 0, 1);
    // Waits for the device to finish, so that the work is done within this call.
    glFinish();
}

}  // namespace taltrove
