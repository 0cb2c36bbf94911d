#pragma once

#include <optional>
#include <string>
#include <vector>
#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace taltrove {

class AgentProperties;
class Light;
class LightProperties;
class MaterialProperties;
class Renderer;
class Toggle;

/// A colour for everything that has a tag.
struct ColorThingThing {
    std::string tag;
    Color color;
    /// Unless one of its ends is white, each light and agent draws its own colour from it.
    Gradient gradient = {};
    float intensity = 1;  ///< Of the renderers' emission.
    bool affectMaterial = false;

    // Filled by `ColorThingy::validate`.
    std::vector<Handle<AgentProperties>> agentProps = {};
    std::vector<Handle<MaterialProperties>> matProps = {};
    std::vector<Handle<Renderer>> renderers = {};
    std::vector<Handle<Light>> lights = {};
    std::vector<Handle<LightProperties>> lightProps = {};
};

/// The colour sets of the toggle on its object.
class ColorThingy : public Component {
public:
    std::vector<ColorThingThing> things;
    bool randomDiscoMode = false;  ///< Every change draws the sets' colours anew, from `randomColors`.
    Gradient randomColors;
    std::vector<Handle<AgentProperties>> masterListagentProps;

    /// Finds the members of every set.
    void validate();
};

/// The handler of the swatches' toggles.
class ColorSwatch : public Component {
public:
    /// Applies the sets on the toggle's object, if it is on.
    void ChangeColor(const Toggle& toggle);
    static Color GetColor(const ColorThingThing& set);
};

}  // namespace taltrove
