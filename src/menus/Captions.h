#pragma once

#include <string>

#include "core/QdLocale.h"
#include "engine/ui/Widgets.h"

// Setters for the widgets that a scene hands to a screen. They skip what the scene left out.
namespace taltrove {

inline void setCaption(const Handle<Text>& widget, std::string text) {
    if (widget) widget->text = std::move(text);
}
inline void setCaption(const Handle<Text>& widget, IDsUIButton id) {
    setCaption(widget, QdLocale::getUIButtonString(id));
}
inline void setCaption(const Handle<Text>& widget, IDsInfo id) {
    setCaption(widget, QdLocale::getInfoString(id));
}

inline void setShown(const Handle<SceneObject>& object, bool isShown) {
    if (object) object->setActive(isShown);
}
inline void setShown(const Handle<Component>& component, bool isShown) {
    if (component) component->object().setActive(isShown);
}

}  // namespace taltrove
