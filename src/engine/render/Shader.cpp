/*
 * Keeps one shader for each path in a static map, filled on first request.
 */
#include "engine/render/Shader.h"

#include <map>

namespace taltrove {

ShaderPtr Shader::load(const std::string& path) {
    static std::map<std::string, ShaderPtr> shaders;
    ShaderPtr& shader = shaders[path];
    if (!shader) shader = std::make_shared<Shader>(path);
    return shader;
}

}  // namespace taltrove
