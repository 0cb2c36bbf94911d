/*
 * Decodes, walks, repairs and lowercases UTF-8, and reads numbers from text. Whatever reads
 * characters goes through one decoder that takes at least one byte a call, so a loop over broken
 * input still ends. Repairing and lowercasing turn the whole text into code points and encode it
 * again. Trimming and splitting return views into the caller's text, which must outlive them.
 */
#include "engine/host/Text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace taltrove::text {
namespace {

template <class Number>
std::optional<Number> parse(std::string_view text) {
    text = trimmed(text);
    // `from_chars` accepts no plus sign, so one is dropped: "+5" reads as 5. "+-5" keeps its plus
    // and is refused instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional{value} : std::nullopt;
}

bool isCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

/// Takes one character off the front of a text that is not empty.
char32_t takeCharacter(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    if (lead < 0x80) return lead;

    const std::size_t following = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (following == 0 || utf8.size() < following) return replacementCharacter;
    // Keeps the lead byte's share of the code: its low 5, 4 or 3 bits for one, two or three
    // following bytes. E2 82 AC starts as 2, becomes 0x82 and ends as 0x20AC.
    char32_t code = lead & (0x3F >> following);
    for (const char byte : utf8.substr(0, following)) {
        // Only the lead byte is given up here. The bytes after it are read afresh, so a valid
        // character behind a broken one survives.
        if ((byte & 0xC0) != 0x80) return replacementCharacter;
        code = code << 6 | (byte & 0x3F);
    }
    // Refuses encodings longer than the character needs: C0 80 would give 0, which is below 0x80.
    constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    if (code < smallest[following] || !isCharacter(code)) return replacementCharacter;
    utf8.remove_prefix(following);
    return code;
}

char32_t toLower(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= U'À' && c <= U'Þ' && c != U'×') || (c >= U'А' && c <= U'Я')) return c + 0x20;
    // Ё (0x401) becomes ё (0x451).
    return c >= U'Ѐ' && c <= U'Џ' ? c + 0x50 : c;
}

}  // namespace

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(blanks);
    return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::string replaced(std::string text, std::string_view what, std::string_view with) {
    // An empty `what` is found at every position, so the loop would not end.
    if (what.empty()) return text;
    for (std::size_t at = 0; (at = text.find(what, at)) != text.npos; at += with.size())
        text.replace(at, what.size(), with);
    return text;
}

std::optional<int> toInt(std::string_view text) {
    return parse<int>(text);
}

std::optional<float> toFloat(std::string_view text) {
    const auto value = parse<double>(text);  // so that a number too small for a float reads as 0
    // Negated so that a NaN, which `from_chars` can read, is refused as well.
    if (!value || !(std::abs(*value) <= std::numeric_limits<float>::max())) return std::nullopt;
    return float(*value);
}

char32_t readCharacter(std::string_view utf8, std::size_t& offset) {
    std::string_view rest = utf8.substr(offset);
    const char32_t character = takeCharacter(rest);
    offset = utf8.size() - rest.size();
    return character;
}

std::size_t nextOffset(std::string_view utf8, std::size_t offset) {
    if (offset >= utf8.size()) return utf8.size();
    readCharacter(utf8, offset);
    return offset;
}

std::size_t previousOffset(std::string_view utf8, std::size_t offset) {
    // The longest step is tried first, because a character's last byte read alone also ends at
    // `offset`, as a replacement character. In "a€" at offset 4, a start at 0 ends at 1 and a
    // start at 1 ends at 4, so the result is 1.
    constexpr std::size_t longestCharacter = 4;
    for (std::size_t bytes = std::min(offset, longestCharacter); bytes > 0; --bytes)
        if (nextOffset(utf8, offset - bytes) == offset) return offset - bytes;
    return 0;
}

std::u32string decode(std::string_view utf8) {
    std::u32string characters;
    characters.reserve(utf8.size());
    while (!utf8.empty()) characters += takeCharacter(utf8);
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string utf8;
    for (char32_t code : characters) {
        if (!isCharacter(code)) code = replacementCharacter;
        const int following = code >= 0x10000 ? 3 : code >= 0x800 ? 2 : code >= 0x80 ? 1 : 0;
        constexpr char32_t leadMarks[] = {0, 0xC0, 0xE0, 0xF0};
        utf8 += char(leadMarks[following] | code >> 6 * following);
        for (int i = following - 1; i >= 0; --i) utf8 += char(0x80 | (code >> 6 * i & 0x3F));
    }
    return utf8;
}

std::string repaired(std::string_view utf8) {
    return encode(decode(utf8));
}

std::string lowercase(std::string_view utf8) {
    std::u32string characters = decode(utf8);
    for (char32_t& c : characters) c = toLower(c);
    return encode(characters);
}

}  // namespace taltrove::text
