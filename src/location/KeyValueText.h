#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace taltrove {

/// A text of "key=value" lines, each preceded by a line feed. It is indexed on the first lookup after a change, so
/// reading every key costs no more than reading the text once.
class KeyValueText {
public:
    KeyValueText() = default;
    KeyValueText(const KeyValueText&) = delete;
    KeyValueText& operator=(const KeyValueText&) = delete;

    void assign(std::string newText);
    /// Adds a line. A line feed in the value would forge a key, so the value ends at the first.
    void append(std::string_view key, std::string_view value);

    /// The value of the first line with that key. It lasts until the text changes.
    std::optional<std::string_view> find(std::string_view key) const;
    const std::string& str() const { return text; }

private:
    void buildIndex() const;

    std::string text;
    mutable std::unordered_map<std::string_view, std::string_view> index;
    mutable bool isIndexed = false;
};

}  // namespace taltrove
