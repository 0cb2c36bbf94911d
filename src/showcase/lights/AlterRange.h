#pragma once

#include <string>
#include <vector>
#include "engine/scene/Component.h"

namespace taltrove {

class Light;

/// Sets range and shadows of those lights on and below its object that a tag or a part of their name chooses.
class AlterRange : public Component {
public:
    /// Soft shadows let some of the light through, hard ones none.
    enum class Eshadow { leave, soft, hard, none };

    bool alterRange = false;
    bool debug = false;
    Eshadow shadows = Eshadow::leave;
    float range = 0;
    std::vector<std::string> gameTags, names;

    void Run();
    void Run(Eshadow setting);
    /// Call when the lights are in place. Once the scene plays, it does nothing.
    void validate();

private:
    bool chooses(const SceneObject& lamp) const;
    void apply(Light& light, Eshadow setting) const;
};

}  // namespace taltrove
