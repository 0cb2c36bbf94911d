#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Small helpers for UTF-8 text. None depends on the locale.
namespace taltrove::text {

std::string_view trimmed(std::string_view text);
/// Keeps empty pieces; an empty text is one empty piece.
std::vector<std::string_view> split(std::string_view text, char separator);
std::string replaced(std::string text, std::string_view what, std::string_view with);

/// The whole text, but for blanks around it, must be a number that fits.
std::optional<int> toInt(std::string_view text);
/// As `toInt`, with a point and an optional exponent. The result is finite.
std::optional<float> toFloat(std::string_view text);

/// What a byte reads as that belongs to no valid character.
inline constexpr char32_t replacementCharacter = 0xFFFD;

/// The character at the byte `offset`, which must lie inside the text and then moves past that character.
char32_t readCharacter(std::string_view utf8, std::size_t& offset);
/// Where the next and the previous character start. Both stop at the text's ends.
std::size_t nextOffset(std::string_view utf8, std::size_t offset);
std::size_t previousOffset(std::string_view utf8, std::size_t offset);

std::u32string decode(std::string_view utf8);
std::string encode(std::u32string_view characters);
/// Valid UTF-8, whatever it is given.
std::string repaired(std::string_view utf8);
/// For Latin and Cyrillic letters.
std::string lowercase(std::string_view utf8);

}  // namespace taltrove::text
