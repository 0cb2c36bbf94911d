#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace taltrove {

class QdEditorItem;

/// A variant collection: one catalogue entry with several interchangeable objects.
class QdItems : public Component {
public:
    /// The resource paths of the variants, so that none is built before it is wanted.
    std::vector<std::string> item;
    int selectItem = 0;
    std::string PrefabName;
    std::shared_ptr<QdEditorItem> EditorItem;

    /// The template of a variant; null for an index outside the collection.
    SceneObject* variant(int index) const;
    /// Wraps `selectItem` and has the editor take that variant into the hand.
    void setSelectItem();
};

}  // namespace taltrove
