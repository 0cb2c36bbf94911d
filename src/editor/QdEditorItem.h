#pragma once

#include <string>
#include <string_view>

#include "editor/Qd_CategoryType.h"
#include "engine/ui/Sprite.h"

namespace taltrove {

/// One entry of the catalogue: a placeable item, a character or a device, and how many uses of it the player has left.
class QdEditorItem {
public:
    enum class EditorItemType { Free, BuyInternalCurrency };

    /// The template that carries the catalogue, and its children with the characters and the weapons.
    static constexpr const char* libraryPath = "QdEditCatgoryLib";
    static constexpr const char* peopleListName = "QDEditorItemsPeople";
    static constexpr const char* weaponListName = "QDEditorItemsWeapon";

    std::string IconName;    ///< Resource path of its sprite.
    std::string PrefabName;  ///< Its template, within its category's folder; also the key of its uses.
    EditorItemType TypeBuy = EditorItemType::Free;
    int NumItem = 1;  ///< Uses left.
    int CostPerNumItem = 0;
    /// The most uses that can be held; 0 for no cap. Negative: uses can be bought only when none are left.
    int MaxNumCost = -1;
    bool isSubSelect = false;  ///< Placing it spends a use.
    std::string title;
    Qd_CategoryType CategoryType = Qd_CategoryType::Material;

    /// Spends a use; false when the item spends none or has none.
    bool subNum();
    void load();
    void save() const;

    bool isNeadBuy() const;
    bool isMayBeBuy() const;

    void setLacaleTitle(Qd_CategoryType category);
    /// Null when there is no such sprite.
    SpritePtr getIconSprite() const;

    /// Becomes the character or weapon with that resource path, with its stored uses.
    void setPrefabName(std::string_view path);
    /// A path that the catalogue lacks changes no more than the title.
    void findVal(std::string_view path);
};

}  // namespace taltrove
