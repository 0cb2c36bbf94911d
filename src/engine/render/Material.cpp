/*
 * Builds shared materials from a few presets and edits a material's keyword list. A preset sets
 * only the fields it names; the others keep their defaults.
 */
#include "engine/render/Material.h"

#include "engine/render/Shader.h"

namespace taltrove {

MaterialPtr Material::lit(const Color& color, TexturePtr texture) {
    return std::make_shared<Material>(Material{.color = color, .texture = std::move(texture)});
}

MaterialPtr Material::unlit(const Color& color, TexturePtr texture, Blend blend) {
    return std::make_shared<Material>(
        Material{.color = color, .texture = std::move(texture), .blend = blend, .isLit = false});
}

MaterialPtr Material::withShader(const std::string& shaderPath, Blend blend) {
    return std::make_shared<Material>(Material{.blend = blend, .shader = Shader::load(shaderPath)});
}

void Material::setKeyword(std::string_view keyword, bool isOn) {
    if (!isOn) std::erase(keywords, keyword);
    // Inserting at the lower bound keeps a sorted list sorted and without repeats, so the same
    // keywords give the same list in whatever order they were switched on.
    if (isOn && !hasKeyword(keyword)) keywords.emplace(std::ranges::lower_bound(keywords, keyword), keyword);
}

bool Material::hasKeyword(std::string_view keyword) const {
    return std::ranges::find(keywords, keyword) != keywords.end();
}

}  // namespace taltrove
