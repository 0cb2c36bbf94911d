#pragma once

#include <cstdint>

#include "engine/render/Assets.h"

namespace taltrove::kit {

/// How a surface takes the light. Each finish is one shared material that is coloured by the vertices, so a model
/// costs one draw for each finish that it uses, however many colours it has.
enum class Finish { Matte, Gloss, Metal, Worn, Wood, Cloth, Stone, Glass, Glow };

/// A colour, written 0xRRGGBB, in a finish.
struct Paint {
    std::uint32_t rgb = 0xffffff;
    Finish finish = Finish::Matte;
    float opacity = 1;
};

// clang-format off
constexpr Paint matte(std::uint32_t rgb) { return {rgb, Finish::Matte}; }  ///< rubber, paper, skin
constexpr Paint gloss(std::uint32_t rgb) { return {rgb, Finish::Gloss}; }  ///< plastic, enamel, china
constexpr Paint metal(std::uint32_t rgb) { return {rgb, Finish::Metal}; }  ///< bare metal
constexpr Paint worn(std::uint32_t rgb)  { return {rgb, Finish::Worn}; }   ///< weathered paint
constexpr Paint wood(std::uint32_t rgb)  { return {rgb, Finish::Wood}; }   ///< grain along the shape's length
constexpr Paint cloth(std::uint32_t rgb) { return {rgb, Finish::Cloth}; }
constexpr Paint stone(std::uint32_t rgb) { return {rgb, Finish::Stone}; }  ///< rock, concrete
constexpr Paint glow(std::uint32_t rgb)  { return {rgb, Finish::Glow}; }   ///< shines by itself
constexpr Paint glass(std::uint32_t rgb, float opacity = 0.35f) { return {rgb, Finish::Glass, opacity}; }
// clang-format on

/// The shared material of a finish.
MaterialPtr materialOf(Finish finish);

/// Paints that many things have in common, which keeps them in one style.
namespace paints {
constexpr Paint steel = metal(0xb4bac2);
constexpr Paint iron = metal(0x4b5058);
constexpr Paint brass = metal(0xd2a648);
constexpr Paint rubber = matte(0x26282c);
constexpr Paint pine = wood(0xe0b97e);
constexpr Paint oak = wood(0xb9824c);
constexpr Paint walnut = wood(0x74472b);
constexpr Paint china = gloss(0xf2f1ec);
constexpr Paint safetyYellow = worn(0xf2b81c);
}  // namespace paints

}  // namespace taltrove::kit
