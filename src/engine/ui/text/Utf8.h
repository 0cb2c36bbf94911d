/*
 * Finds character borders by skipping continuation bytes, so stepping either way needs no
 * decoding. Reading and counting both build on the forward step, and so agree on what one
 * character is.
 */
#pragma once

#include <string_view>

/// Steps through UTF-8 text by byte offsets. Malformed bytes read as replacement characters.
namespace taltrove::utf8 {

inline constexpr char32_t replacement = 0xFFFD;

constexpr bool isContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

constexpr size_t next(std::string_view text, size_t offset) {
    if (offset >= text.size()) return text.size();
    do ++offset;
    while (offset < text.size() && isContinuation(text[offset]));
    return offset;
}

constexpr size_t previous(std::string_view text, size_t offset) {
    if (offset == 0) return 0;
    do --offset;
    while (offset > 0 && isContinuation(text[offset]));
    return offset;
}

/// The character at `offset`, which then moves past it.
constexpr char32_t read(std::string_view text, size_t& offset) {
    const size_t start = offset;
    offset = next(text, start);
    const size_t length = offset - start;
    const auto lead = static_cast<unsigned char>(text[start]);
    if (length == 1) return lead < 0x80 ? lead : replacement;
    if (length > 4 || lead < 0xC0) return replacement;
    // Keeps the payload bits of the lead byte; each further byte adds six. For E2 80 A6 the length
    // is 3, the mask 0x0F, and the result 0x2026.
    char32_t character = lead & (0x7F >> length);
    for (size_t i = start + 1; i < offset; ++i) character = character << 6 | (text[i] & 0x3F);
    return character;
}

constexpr int length(std::string_view text) {
    int count = 0;
    for (size_t offset = 0; offset < text.size(); offset = next(text, offset)) ++count;
    return count;
}

}  // namespace taltrove::utf8
