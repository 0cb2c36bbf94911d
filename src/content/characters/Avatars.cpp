/*
 * Holds the fixed table of people that can be placed, with the builds and colours they are put
 * together from. A row gives a key, a build, the looks and the outfit, in the order of the fields
 * in the header; a beard or headgear left out falls back to `None`. The table is constant data
 * that lasts as long as the program, and `avatars` hands out a view of it.
 */
#include "content/characters/Avatars.h"

namespace taltrove::content::humanoid {
namespace {

// Bulk affects the shoulders at four tenths of its strength. For `hugeMan`, 1.22 gives 0.185 *
// (0.6 + 0.488), about 0.201, which is 8.8 percent wider than `man`.
constexpr Build slimMan{false, 0.93f}, man{false, 1}, sturdyMan{false, 1.1f}, hugeMan{false, 1.22f};
// Women start from a narrower base: 1.08 gives 0.162 * 1.032, about 0.167, still less than the
// slimmest man's 0.180.
constexpr Build slimWoman{true, 0.94f}, woman{true, 1}, strongWoman{true, 1.08f};

// Colours are written as two hexadecimal digits each for red, green and blue. These are for skin.
constexpr Rgb pale = 0xf0cdb4, fair = 0xe6b593, tanned = 0xcf9668, olive = 0xb98558, brown = 0x8f5c3a, dark = 0x68412b;
constexpr Rgb blueEyes = 0x3f73a8, greenEyes = 0x47784a, brownEyes = 0x4a2c18, greyEyes = 0x687a86;
// Named for hair, but `black` also colours boots, so a change to it shows in both.
constexpr Rgb black = 0x211c1c, chestnut = 0x54331f, auburn = 0x8c3a1c, blond = 0xd6ae62, silver = 0xb4b4b4;
// Shared by clothes and trim. Colours that belong to a single outfit are written straight into its
// row.
constexpr Rgb denim = 0x3a5680, charcoal = 0x33363d, white = 0xeceae4, leather = 0x5e3c24, gold = 0xe0b040;
// For fatigues, mostly with the same colour above and below. In the table, `Top` and `Bottom` are
// spelled out because both have a `Fatigues`, while the hair cuts can go by their bare names.
constexpr Rgb woodland = 0x66744a, desert = 0xbba678, urban = 0x7c848e, navy = 0x3f506c;

using enum HairCut;

// clang-format off
constexpr Avatar table[] = {
    {"D02", man,         {fair,   blueEyes,  chestnut, Short},
            {Top::Jacket,   0xc96a28, Bottom::Trousers, denim,    Footwear::Boots,     leather,  white}},
    {"D01", sturdyMan,   {pale,   greyEyes,  black,    Crop,  Beard::Stubble},
            {Top::Jacket,   0x2a2a30, Bottom::Trousers, 0x4c5058, Footwear::Boots,     black,    0xb03030}},
    {"D03", slimMan,     {tanned, greenEyes, blond,    Short},
            {Top::TShirt,   0x2f9c96, Bottom::Shorts,   0xc2b084, Footwear::Trainers,  white,    white}},
    {"D04", man,         {dark,   brownEyes, black,    Crop,  Beard::Moustache},
            {Top::TShirt,   0xe8c040, Bottom::Trousers, charcoal, Footwear::Trainers,  0xc03a30, 0xc03a30, Headgear::Cap}},
    {"D05", sturdyMan,   {fair,   brownEyes, silver,   Short, Beard::Full},
            {Top::Sweater,  0x3c6a4c, Bottom::Trousers, 0x6c5440, Footwear::Boots,     0x3a281c, 0xe0d8c0}},

    {"C01", slimWoman,   {pale,   blueEyes,  blond,    Long},
            {Top::TShirt,   0x78aee0, Bottom::Skirt,    0x2c3c68, Footwear::Trainers,  white,    white}},
    {"C02", woman,       {brown,  brownEyes, black,    Curly},
            {Top::Vest,     0xe86a50, Bottom::Trousers, white,    Footwear::Trainers,  0xe8b040, white}},
    {"C03", slimWoman,   {fair,   greenEyes, auburn,   Bob},
            {Top::Jacket,   0x3e7a5c, Bottom::Trousers, charcoal, Footwear::HighBoots, leather,  0xf0e0b0}},
    {"C05", strongWoman, {olive,  brownEyes, black,    Ponytail},
            {Top::Vest,     0x8650b0, Bottom::Shorts,   denim,    Footwear::Trainers,  0x8650b0, white}},
    {"C06", woman,       {fair,   greyEyes,  chestnut, Bun},
            {Top::Sweater,  0xc43c50, Bottom::Trousers, denim,    Footwear::Boots,     0x8a6440, white}},

    {"A03", strongWoman, {tanned, brownEyes, black,    Long},
            {Top::Cuirass,  0x8c2c24, Bottom::Skirt,    leather,  Footwear::HighBoots, leather,  gold, Headgear::Circlet}},
    {"A05", woman,       {fair,   greenEyes, auburn,   Ponytail},
            {Top::Cuirass,  0xe6dcc4, Bottom::Skirt,    0x2e6c8c, Footwear::HighBoots, 0x9a7040, gold, Headgear::Circlet}},

    {"F01", man,         {fair,   greyEyes,  chestnut, Crop},
            {Top::Fatigues, woodland, Bottom::Fatigues, woodland, Footwear::Boots,     black,    0x3e4830, Headgear::Helmet}},
    {"F03", sturdyMan,   {brown,  brownEyes, black,    Bald,  Beard::Full},
            {Top::Fatigues, desert,   Bottom::Fatigues, desert,   Footwear::Boots,     0x8a7048, 0x7a6644}},
    {"F04", hugeMan,     {tanned, blueEyes,  chestnut, Crop,  Beard::Stubble},
            {Top::Vest,     0x48523a, Bottom::Fatigues, woodland, Footwear::Boots,     black,    0x8c2028, Headgear::Beret}},

    {"G01", woman,       {pale,   blueEyes,  blond,    Bun},
            {Top::Fatigues, navy,     Bottom::Fatigues, navy,     Footwear::Boots,     black,    0x22283a, Headgear::Beret}},
    {"G02", woman,       {fair,   greenEyes, auburn,   Ponytail},
            {Top::Fatigues, desert,   Bottom::Fatigues, desert,   Footwear::Boots,     0x8a7048, 0x7a6644, Headgear::Cap}},
    {"G03", strongWoman, {olive,  brownEyes, chestnut, Bob},
            {Top::Fatigues, woodland, Bottom::Fatigues, woodland, Footwear::Boots,     black,    0x3e4830, Headgear::Helmet}},
    {"G04", strongWoman, {dark,   brownEyes, black,    Bun},
            {Top::TShirt,   charcoal, Bottom::Fatigues, urban,    Footwear::Boots,     black,    urban}},
};
// clang-format on

}  // namespace

// The span takes its length from the table, so a new row needs no other change here. Callers may
// keep references to the rows, as `defineCharacters` does in the makers it registers, because the
// table is never destroyed while they run; a table built inside this function would break them.
std::span<const Avatar> avatars() {
    return table;
}

}  // namespace taltrove::content::humanoid
