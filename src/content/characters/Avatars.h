#pragma once

#include <cstdint>
#include <span>

namespace taltrove::content::humanoid {

using Rgb = std::uint32_t;

struct Build {
    bool isFemale;
    float bulk;  ///< 1 is average.

    float shoulderSpread() const { return (isFemale ? 0.162f : 0.185f) * (0.6f + 0.4f * bulk); }
};

enum class HairCut { Bald, Crop, Short, Curly, Bob, Long, Ponytail, Bun };
enum class Beard { None, Stubble, Moustache, Full };
enum class Headgear { None, Cap, Beret, Helmet, Circlet };

struct Looks {
    Rgb skin;
    Rgb eyes;
    Rgb hair;
    HairCut cut;
    Beard beard = Beard::None;
};

enum class Top { Vest, TShirt, Sweater, Jacket, Fatigues, Cuirass };
enum class Bottom { Trousers, Shorts, Skirt, Fatigues };
enum class Footwear { Trainers, Boots, HighBoots };

struct Outfit {
    Top top;
    Rgb topColour;
    Bottom bottom;
    Rgb bottomColour;
    Footwear footwear;
    Rgb footwearColour;
    Rgb trim;  ///< The shirt under a jacket, a stripe, body armour, metal fittings; also a cap or a beret.
    Headgear headgear = Headgear::None;
};

struct Avatar {
    const char* key;
    Build build;
    Looks looks;
    Outfit outfit;
};

/// In the order in which they are offered.
std::span<const Avatar> avatars();

}  // namespace taltrove::content::humanoid
