#pragma once

#include <cstdint>
#include <span>

namespace taltrove {

/// The glyph that an OpenType substitution table (GSUB) puts for exactly this run of glyphs, or 0.
uint32_t findLigature(std::span<const uint8_t> table, std::span<const uint32_t> glyphs);

}  // namespace taltrove
