#pragma once

namespace taltrove {

/// The category of a catalogue entry, which also decides its resource folder.
enum class Qd_CategoryType {
    Material,
    Object,
    Weapon,
    Template,
    Labirint,
    Command,
    Tree,
    Grass,
    People,
    Target,
    Bullet,
};

/// The category's resource folder with its trailing "/"; empty for a category that has none.
constexpr const char* folderOf(Qd_CategoryType category) {
    switch (category) {
        case Qd_CategoryType::Material: return "QdiMaterial/";
        case Qd_CategoryType::Object: return "QdiObject/";
        case Qd_CategoryType::Weapon: return "QdiWeapons/";
        case Qd_CategoryType::Tree: return "QdiTree/";
        case Qd_CategoryType::Grass: return "QdiGrass/";
        case Qd_CategoryType::People: return "QdiPeopls/";
        case Qd_CategoryType::Target: return "QdiTargets/";
        case Qd_CategoryType::Bullet: return "QdiBullets/";
        default: return "";
    }
}

}  // namespace taltrove
