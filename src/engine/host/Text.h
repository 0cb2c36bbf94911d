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

/// A byte that belongs to no valid character becomes U+FFFD.
std::u32string decode(std::string_view utf8);
std::string encode(std::u32string_view characters);
/// For Latin and Cyrillic letters.
std::string lowercase(std::string_view utf8);

}  // namespace taltrove::text
