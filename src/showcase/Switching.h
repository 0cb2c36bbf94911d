#pragma once

#include <vector>
#include "engine/scene/Component.h"

namespace taltrove {

/// Lists of what a scene switches. Missing entries are skipped.
using ComponentList = std::vector<Handle<Component>>;
using ObjectList = std::vector<Handle<SceneObject>>;

inline bool isSwitchedOn(const Component& component) {
    return component.isEnabled();
}
inline bool isSwitchedOn(const SceneObject& object) {
    return object.isActiveSelf();
}
inline void switchTo(Component& component, bool isOn) {
    component.setEnabled(isOn);
}
inline void switchTo(SceneObject& object, bool isOn) {
    object.setActive(isOn);
}

template <class T>
void switchAll(const std::vector<Handle<T>>& list, bool isOn) {
    for (const Handle<T>& entry : list)
        if (entry) switchTo(*entry, isOn);
}

template <class T>
void flipAll(const std::vector<Handle<T>>& list) {
    for (const Handle<T>& entry : list)
        if (entry) switchTo(*entry, !isSwitchedOn(*entry));
}

/// The result of a search, in a form that may be kept.
template <class T>
std::vector<Handle<T>> handlesOf(const std::vector<T*>& found) {
    return {found.begin(), found.end()};
}

}  // namespace taltrove
