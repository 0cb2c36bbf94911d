/*
 * Recolours everything that shares a tag when a swatch's toggle goes on. `ChangeColor` first has
 * `validate` collect the members of each set again, then `recolor` passes the colour on to
 * renderers, lights, materials, lamps and agents. Since the lists are that fresh, `recolor` uses
 * their handles without checking them.
 */
#include "showcase/colors/ColorSwatch.h"

#include "engine/math/Random.h"
#include "engine/render/Light.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Toggle.h"
#include "showcase/Emission.h"
#include "showcase/agents/AgentProperties.h"
#include "showcase/daytime/MaterialProperties.h"
#include "showcase/lights/LightProperties.h"

namespace taltrove {

namespace {

template <class T>
void gather(std::vector<Handle<T>>& list, const std::vector<SceneObject*>& objects) {
    list.clear();
    for (const SceneObject* object : objects)
        if (T* found = object->get<T>()) list.emplace_back(found);
}

void recolor(const ColorThingThing& set, Color emission) {
    if (set.affectMaterial)
        for (const Handle<Renderer>& renderer : set.renderers) setEmission(*renderer, emission);
    for (const Handle<Light>& light : set.lights) light->color = ColorSwatch::GetColor(set);
    for (const Handle<MaterialProperties>& material : set.matProps) {
        // The same colour at both ends makes the material ignore the time of day.
        material->_color = Gradient{{0, set.color}, {1, set.color}};
        material->Run();
    }
    for (const Handle<LightProperties>& lamp : set.lightProps) {
        lamp->targetColor = ColorSwatch::GetColor(set);
        lamp->Run();
    }
    for (const Handle<AgentProperties>& agent : set.agentProps) agent->ColorOverride(ColorSwatch::GetColor(set));
}

}  // namespace

void ColorThingy::validate() {
    for (ColorThingThing& set : things) {
        const std::vector<SceneObject*> tagged = Scenes::findAllWithTag(set.tag);
        gather(set.renderers, tagged);
        gather(set.lights, tagged);
        gather(set.matProps, tagged);
        gather(set.lightProps, tagged);
        set.agentProps.clear();
        // Agents come from the master list instead of the tag search, so one that isn't listed
        // there keeps its colour.
        for (const Handle<AgentProperties>& agent : masterListagentProps)
            if (agent && agent->object().tag == set.tag) set.agentProps.push_back(agent);
    }
}

void ColorSwatch::ChangeColor(const Toggle& toggle) {
    ColorThingy* sets = toggle.get<ColorThingy>();
    // A toggle that goes off changes nothing, so the last colours stay.
    if (!toggle.isOn() || !sets) return;
    sets->validate();
    for (const ColorThingThing& set : sets->things) {
        const Color emission = set.color * set.intensity;
        if (sets->randomDiscoMode)
            for (ColorThingThing& any : sets->things) any.color = sets->randomColors.at(Random::shared().value());
        recolor(set, emission);
    }
}

Color ColorSwatch::GetColor(const ColorThingThing& set) {
    // One white end is enough to turn the draw off: blue to white yields `set.color`. Otherwise
    // each call draws again, so two lights of a set can differ.
    const bool isRandom = set.gradient.at(0) != colors::white && set.gradient.at(1) != colors::white;
    return isRandom ? set.gradient.at(Random::shared().value()) : set.color;
}

}  // namespace taltrove
