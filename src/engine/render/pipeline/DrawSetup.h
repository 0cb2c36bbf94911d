#pragma once

#include <string>

#include "engine/render/pipeline/DrawList.h"

namespace taltrove {

/// What a draw is for.
enum class Role {
    Scene,
    Backdrop,  // behind everything else, and without depth of its own
    Shadow,
};

/// The switches of the device that a driver builds into its code for a shader.
struct DrawState {
    bool isBlended = false;
    bool writesDepth = true;
    bool ignoresDepth = false;

    static DrawState of(const Material& material, Role role);
    void apply() const;
    auto operator<=>(const DrawState&) const = default;
};

const Shader& shaderFor(const Material& material, Role role);
/// Those that any use of the material's shader gets.
std::string keywordsOf(const Material& material);
std::string definesFor(const DrawKey& key, Role role);

}  // namespace taltrove
