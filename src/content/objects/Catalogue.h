#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editor/Qd_CategoryType.h"
#include "engine/scene/Resources.h"

namespace taltrove {
struct Portrait;
}

namespace taltrove::content {

/// One row of the palette: an object, or a collection of variants.
struct CatalogueEntry {
    Qd_CategoryType category;
    std::string name;
    std::vector<std::string> variants;  ///< Keys; empty for a single object.
};

struct ObjectDefinition {
    Qd_CategoryType category;
    std::string key;
    std::string collection;    ///< The key of the collection that it is a variant of; empty for a row of its own.
    Templates::Recipe recipe;  ///< Calls `makePlaceable`; the item's `PrefabName` and `ImageName` are filled in after.
};

/// The one table of everything that can be placed. Adding to it builds nothing.
class Catalogue {
public:
    /// Defines the template in its category's folder, and its icon. A collection comes about with its first variant.
    static void add(ObjectDefinition object);
    /// As `add`, for an object that the game places by itself and the palette does not offer.
    static void addUnlisted(ObjectDefinition object);

    /// In the order of adding.
    static const std::vector<CatalogueEntry>& entries();
    /// The keys of all objects on offer, with each collection's variants in place of the collection.
    static std::vector<std::string> objectKeys();
    /// The resource path of an object or collection, such as "QdiTargets/Aple1"; empty for an unknown key.
    static std::string pathOf(std::string_view key);
    /// The resource path of the `Sprite` that shows an object or collection.
    static std::string iconOf(std::string_view key);
    /// The view that shows an object best: from above for what lies flat, from the side for what is long and narrow.
    static Portrait portraitFor(const SceneObject& object);
};

}  // namespace taltrove::content
