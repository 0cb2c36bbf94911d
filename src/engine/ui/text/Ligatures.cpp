/*
 * Finds the single glyph that replaces a run by walking the table's nested offsets: lookup list,
 * lookup, subtable, then the set of ligatures that share a first glyph. The coverage table turns
 * the run's first glyph into the number of that set, and the remaining glyphs are compared one by
 * one. The first ligature that matches, in table order, wins.
 */
#include "engine/ui/text/Ligatures.h"

#include <optional>

namespace taltrove {
namespace {

constexpr uint32_t ligatureLookupType = 4;

/// A record of big-endian 16-bit fields; whatever lies outside the table reads as 0.
struct Record {
    std::span<const uint8_t> bytes;

    uint32_t operator[](size_t field) const {
        // Tests the second byte of the field, so a field cut in half by the end of the table also
        // reads as 0.
        return 2 * field + 1 < bytes.size() ? uint32_t(bytes[2 * field]) << 8 | bytes[2 * field + 1] : 0;
    }
    /// The record at the offset that a field holds.
    Record follow(size_t field) const {
        const size_t offset = (*this)[field];
        return {offset < bytes.size() ? bytes.subspan(offset) : std::span<const uint8_t>()};
    }
};

std::optional<uint32_t> coverageIndex(Record coverage, uint32_t glyph) {
    const bool listsRanges = coverage[0] == 2;
    for (uint32_t i = 0; i < coverage[1]; ++i) {
        if (!listsRanges) {
            if (coverage[2 + i] == glyph) return i;
            continue;
        }
        // A range stores its first glyph, its last glyph and the index of the first. For first 10,
        // last 14 and index 3, glyph 12 gives 3 + 12 - 10 = 5.
        const uint32_t first = coverage[2 + 3 * i], last = coverage[3 + 3 * i], firstIndex = coverage[4 + 3 * i];
        if (glyph >= first && glyph <= last) return firstIndex + glyph - first;
    }
    return std::nullopt;
}

bool spells(Record ligature, std::span<const uint32_t> glyphs) {
    // The stored count includes the first glyph, which is not listed because the coverage has
    // matched it already; the comparison therefore starts at 1.
    if (ligature[1] != glyphs.size()) return false;
    for (size_t i = 1; i < glyphs.size(); ++i)
        if (ligature[1 + i] != glyphs[i]) return false;
    return true;
}

uint32_t searchSubtable(Record subtable, std::span<const uint32_t> glyphs) {
    const auto setIndex = coverageIndex(subtable.follow(1), glyphs.front());
    if (!setIndex) return 0;
    const Record set = subtable.follow(3 + *setIndex);
    for (uint32_t i = 0; i < set[0]; ++i)
        if (const Record ligature = set.follow(1 + i); spells(ligature, glyphs)) return ligature[0];
    return 0;
}

}  // namespace

uint32_t findLigature(std::span<const uint8_t> table, std::span<const uint32_t> glyphs) {
    if (glyphs.empty()) return 0;
    const Record lookups = Record{table}.follow(4);
    for (uint32_t i = 0; i < lookups[0]; ++i) {
        const Record lookup = lookups.follow(1 + i);
        if (lookup[0] != ligatureLookupType) continue;
        for (uint32_t j = 0; j < lookup[2]; ++j)
            if (const uint32_t found = searchSubtable(lookup.follow(3 + j), glyphs)) return found;
    }
    return 0;
}

}  // namespace taltrove
