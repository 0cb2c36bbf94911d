#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace taltrove {

class QdItems;

/// Knows the variant collection that each object template belongs to. It works on resource paths, so that start-up
/// builds no template.
class QdColectionsDB : public Component {
public:
    static constexpr const char* resourcePath = "QdColectionsDB";

    struct Collection {
        std::string PrefabName;
        std::vector<std::string> item;
    };
    struct Membership {
        int ColectionIndx = 0;
        int selectItemInColection = 0;
    };

    std::vector<Collection> ListItems;
    std::map<std::string, Membership, std::less<>> ListItem;  ///< By variant; built by `Load`.

    /// A variant that is listed twice belongs where it is listed last.
    void Load();
    /// The collection that holds the variant, with that variant selected; null when there is none.
    QdItems* getColection(std::string_view name) const;
    std::string getColectionName(std::string_view name) const;
    void DebugPrint() const;
};

}  // namespace taltrove
