#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Properties.h"

namespace taltrove {

enum class Blend {
    Opaque,
    Cutout,    // drawn where alpha is above one half
    Alpha,     // glass, smoke; highlights keep their full strength
    Additive,  // fire, glows
};

/// Where a surface's texture coordinates come from.
enum class Mapping {
    Uv,
    /// Projected along the object's axes, in metres from the mesh's lowest corner, whatever the object's scale.
    Box,
    /// The same, measured from the world's origin: courses run on from block to block. An object whose parent is
    /// away from the origin counts as carried, and takes its pattern along as with `Box`.
    WorldBox,
};

/// What a surface looks like. Fields may change at any time. Colours are display values, as a colour picker gives them.
/// Objects that share a mesh and a material are drawn together, so prefer `Renderer::tint` to a copy for each object.
struct Material {
    static MaterialPtr lit(const Color& color, TexturePtr texture = {});
    static MaterialPtr unlit(const Color& color, TexturePtr texture = {}, Blend blend = Blend::Opaque);
    static MaterialPtr withShader(const std::string& shaderPath, Blend blend = Blend::Opaque);
    MaterialPtr copy() const { return std::make_shared<Material>(*this); }

    std::string name;
    Color color{1, 1, 1, 1};
    TexturePtr texture;
    Mapping mapping = Mapping::Uv;
    Vec2 tiling{1, 1};  // repeats per unit of uv, or per metre
    Vec2 offset{0, 0};
    float gloss = 0.1f;          // 0 chalk, 1 polished
    float metal = 0;             // 1: mirrors the sky in its own colour
    Color emission{0, 0, 0, 1};  // light of its own, times the surface's colour; may exceed 1
    float translucency = 0;      // the share of sunlight that comes through from behind, as with leaves
    float sway = 0;              // metres that full wind moves a point one metre above the object's origin

    Blend blend = Blend::Opaque;
    bool isLit = true;
    bool isTwoSided = false;  // the back is lit as the front is
    bool hasFog = true;
    bool ignoresDepth = false;  // shows through what is in front of it
    bool isDecal = false;       // wins against a surface in the same plane
    int order = 0;              // among blended surfaces, lower ones are drawn first, whatever their distance

    /// None: the standard surface shader.
    ShaderPtr shader;
    Properties properties;
    std::vector<std::string> keywords;

    void setKeyword(std::string_view keyword, bool isOn);
    bool hasKeyword(std::string_view keyword) const;
    /// Fainter highlights would not be worth their cost, and are left out.
    bool isShiny() const { return gloss > 0.3f || metal > 0.1f; }
    bool isBlended() const { return blend == Blend::Alpha || blend == Blend::Additive; }
};

}  // namespace taltrove
