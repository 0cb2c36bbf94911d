#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace taltrove {

class QdItemUsage;

/// Marks the root of a usable object and keeps its saved status. The work is done by a `QdItemUsage` on or below it.
class QdItemUse : public Component {
public:
    enum class StatusUse { None, Usage, Open, Close, On, Off };
    /// The calibre that ties a gun to its magazines.
    enum class TypeLoads {
        unNone,
        C12x61_4mm,
        C7_62x39mm,
        C5_45x39mm,
        C9x18mm,
        C12x70,
        C12_7x108mm,
        C5_56x45mm,
        C7_62x54mm,
        C7_62x51mm
    };
    /// Selects the hand that holds a device, and the character's stance.
    enum class TypeWeapon { unNone, Sword_1H, Sword_2H, Bow, Sword_DUAL, Pistol, Rifle, Spear, Sword_Shield };

    int UseTypeForCharacter = 0;  ///< The animation that the user plays; 0 for none.
    float UseDistans = 2;         ///< Reach, before the use zoom.
    StatusUse statusUse = StatusUse::None;

    /// The first use action on or below the object, depth first.
    static QdItemUsage* getChildItemUsage(const SceneObject& gObj);

    bool isDo() const;
    void DoUsage(SceneObject* DoPlayer);

    std::string ToSaveString() const;
    void SetFromSaveString(const std::string& saveStr);
};

}  // namespace taltrove
