/*
 * Draws a list of things, or one full-screen shader, into a rectangle of a framebuffer. Both ways
 * go through `begin`, which binds and confines, and both end by restoring the default state.
 * `draw` goes from solid things through sky and backdrop to blended ones, which need what lies
 * behind them to be there already.
 */
#include "engine/render/pipeline/Pass.h"

#include "engine/render/Material.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/pipeline/Batches.h"
#include "engine/render/pipeline/ViewBlock.h"

namespace taltrove {
namespace {

const Material& plainSky() {
    static const MaterialPtr material = Material::withShader("engine/render/shaders/Sky.glsl");
    return *material;
}

}  // namespace

const Material& Pass::copying() {
    static const MaterialPtr material = Material::withShader("engine/render/shaders/Copy.glsl");
    return *material;
}

bool Pass::keepsBrightLight() const {
    return framebuffer.target && framebuffer.target->format().pixels == PixelFormat::HalfFloats;
}

void Pass::begin() const {
    framebuffer.bind();
    glViewport(corner.x, corner.y, size.x, size.y);
    // `glClear` ignores the viewport, so a smaller rectangle needs the scissor to protect its
    // surroundings.
    if (size == framebuffer.size()) return;
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}

void Pass::draw(const DrawList& list, const DrawList* backdrop) const {
    Batches scene(list);
    std::optional<Batches> behind;
    if (backdrop) behind.emplace(*backdrop);

    begin();
    // A depth clear does nothing while the depth mask is off.
    glDepthMask(GL_TRUE);
    glClearColor(backgroundColor.r, backgroundColor.g, backgroundColor.b, backgroundColor.a);
    glClear(GL_DEPTH_BUFFER_BIT | (background == Background::Color ? GL_COLOR_BUFFER_BIT : 0));

    setViewBlock(list, keepsBrightLight());
    scene.drawSolid();
    if (background == Background::Sky) {
        // Coming after the solid things, the sky can be rejected by depth where they cover it.
        glEnable(GL_DEPTH_TEST);
        drawFullScreen(plainSky(), 0, {});
    }
    if (behind) {
        setViewBlock(*backdrop, keepsBrightLight());
        behind->drawAtFarEnd();
        // The blended things belong to the main list, so its view must be set again.
        setViewBlock(list, keepsBrightLight());
    }
    scene.drawBlended();
    restoreDefaultState();
}

void Pass::fill(const TexturePtr& source, const Material& material, int shaderPass) const {
    Properties inputs;
    if (source) {
        gl::prepare(*source);
        inputs.set("_MainTex", source);
        // A source of 256 by 128 gives (1/256, 1/128, 256, 128). The maximum keeps an empty one
        // from dividing by zero.
        inputs.set("_MainTex_TexelSize", Vec4(1.f / Vec2(glm::max(source->size(), 1)), source->size()));
    }
    prepareTextures(material);
    begin();
    glDisable(GL_DEPTH_TEST);
    drawFullScreen(material, shaderPass, inputs);
    restoreDefaultState();
}

}  // namespace taltrove
