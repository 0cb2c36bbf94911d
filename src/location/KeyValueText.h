#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace taltrove {

/// A text of "key=value" lines, each preceded by a line feed. It is indexed on the first lookup after a change, so
/// reading every key costs no more than reading the text once. The index is a flat table of where the lines start,
/// 8 bytes for each slot, so that a location of a million lines takes a few dozen megabytes beside its text, no
/// allocation a line, and nothing to free a line.
class KeyValueText {
public:
    /// Lines that start beyond this are not indexed. A game file is far smaller.
    static constexpr std::size_t largestIndexed = UINT32_MAX;

    KeyValueText() = default;
    KeyValueText(const KeyValueText&) = delete;
    KeyValueText& operator=(const KeyValueText&) = delete;

    void assign(std::string newText);
    /// Adds a line. A line feed in the value would forge a key, so the value ends at the first.
    void append(std::string_view key, std::string_view value);

    /// The value of the first line with that key. It lasts until the text changes.
    std::optional<std::string_view> find(std::string_view key) const;
    const std::string& str() const { return text; }
    /// The line feeds in the text, counted once after a change, before anything is indexed.
    std::size_t lineCount() const;

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t start = 0;  // of the key; none is at 0, which follows no line feed
    };

    void changed();
    void buildIndex() const;
    /// Whether the line at `start` has exactly that key, which holds neither "=" nor a line feed.
    bool hasKey(std::uint32_t start, std::string_view key) const;

    std::string text;
    mutable std::vector<Slot> slots;  // a power of two of them, or none
    mutable std::optional<std::size_t> lines;
    mutable bool isIndexed = false;
};

}  // namespace taltrove
