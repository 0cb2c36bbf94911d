#include "location/KeyValueText.h"

namespace taltrove {

void KeyValueText::assign(std::string newText) {
    text = std::move(newText);
    isIndexed = false;
}

void KeyValueText::append(std::string_view key, std::string_view value) {
    text.append(key).append(1, '=').append(value.substr(0, value.find('\n'))).append(1, '\n');
    isIndexed = false;
}

std::optional<std::string_view> KeyValueText::find(std::string_view key) const {
    if (!isIndexed) buildIndex();
    const auto found = index.find(key);
    if (found == index.end()) return std::nullopt;
    return found->second;
}

void KeyValueText::buildIndex() const {
    index = {};
    const std::string_view all = text;
    for (std::size_t feed = all.find('\n'); feed != all.npos;) {
        const std::size_t start = feed + 1;
        feed = all.find('\n', start);
        const std::string_view line = all.substr(start, feed == all.npos ? all.npos : feed - start);
        if (const std::size_t sign = line.find('='); sign != line.npos)
            index.try_emplace(line.substr(0, sign), line.substr(sign + 1));
    }
    isIndexed = true;
}

}  // namespace taltrove
