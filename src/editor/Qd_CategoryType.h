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

}  // namespace taltrove
