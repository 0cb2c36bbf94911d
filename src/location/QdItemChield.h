#pragma once

#include <optional>
#include <string>

#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

namespace taltrove {

class QdItem;

/// Marks a sub-part of a placed object. Every object between a sub-part and its root must be one too.
class QdItemChield : public Component {
public:
    Handle<QdItem> RootItem;     ///< Found when it starts.
    bool isSetObjChild = false;  ///< What is placed on it becomes its child.

    void selectOrDestroyObj();
    /// Gives `part` and its sub-parts either their exact mesh as collider or their box.
    static void setActiveMeshCollaider(bool on, SceneObject& part);
    std::optional<Bounds> getBounds() const;
    Transform* getParentForSet();
    std::string getParentFullName() const;

private:
    void onStart() override;
};

}  // namespace taltrove
