/*
 * Derives a draw's shader, its defines and its device switches from the material, the key and the
 * role. DrawSample stores and compares the results, so the defines are joined in a fixed order:
 * equal choices must give equal text.
 */
#include "engine/render/pipeline/DrawSetup.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace taltrove {

DrawState DrawState::of(const Material& material, Role role) {
    const bool hasDepth = role != Role::Backdrop;
    // A backdrop clears both depth flags, whatever its material says.
    return {.isBlended = material.isBlended(),
            .writesDepth = hasDepth && !material.isBlended() && !material.ignoresDepth,
            .ignoresDepth = hasDepth && material.ignoresDepth};
}

void DrawState::apply() const {
    isBlended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Expects colours already multiplied by their alpha. Over 0.5, a colour of 0.3 gives 0.8 with
    // alpha 0, and 0.3 with alpha 1.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // with alpha 0, this adds
    glDepthMask(writesDepth);
    glDepthFunc(ignoresDepth ? GL_ALWAYS : GL_LEQUAL);
}

const Shader& shaderFor(const Material& material, Role role) {
    static const ShaderPtr standard = Shader::load("engine/render/shaders/Standard.glsl");
    static const ShaderPtr depthOnly = Shader::load("engine/render/shaders/Depth.glsl");
    if (role == Role::Shadow) return *depthOnly;
    return material.shader ? *material.shader : *standard;
}

std::string keywordsOf(const Material& material) {
    std::string defines;
    // Each word ends in a space, so that callers can append more.
    for (const std::string& keyword : material.keywords) defines += keyword + ' ';
    if (material.shader && material.shader->maximumDetail < Shader::fullDetail) defines += "LOW_DETAIL ";
    return defines;
}

std::string definesFor(const DrawKey& key, Role role) {
    const Material& material = *key.material;
    const bool isCutout = material.blend == Blend::Cutout;
    // Only a cutout's holes change its shadow, so everything else shares the variant without
    // defines.
    if (role == Role::Shadow) return isCutout ? "TEXTURED CUTOUT" : "";

    std::string defines = keywordsOf(material);
    if (material.texture) defines += "TEXTURED ";
    if (isCutout) defines += "CUTOUT ";
    if (material.isBlended()) defines += "BLENDED ";
    if (material.sway != 0) defines += "SWAYING ";  // a software rasteriser pays for the wind of every vertex
    // The words below concern light alone, and would only multiply the variants of unlit
    // materials.
    if (!material.isLit) return defines;
    defines += material.isShiny() ? "LIT SHINY " : "LIT ";
    if (key.isSpeck || (isCutout && material.translucency > 0)) defines += "SMALL_FACES ";
    if (key.lamps != 0) defines += "LAMPS ";
    if (key.probe) defines += "PROBE ";
    if (key.isUnshadowed) defines += "UNSHADOWED ";
    return defines;
}

}  // namespace taltrove
