#include "location/KeyValueText.h"

#include <array>
#include <bit>
#include <cstring>
#include <functional>
#include <span>

namespace taltrove {
namespace {

std::uint32_t hashOf(std::string_view key) {
    return std::uint32_t(std::hash<std::string_view>{}(key));
}

/// Where the next line feed from `from` is, or the end.
std::size_t endOfLine(std::string_view all, std::size_t from) {
    const void* feed = std::memchr(all.data() + from, '\n', all.size() - from);
    return feed ? std::size_t(static_cast<const char*>(feed) - all.data()) : all.size();
}

}  // namespace

void KeyValueText::assign(std::string newText) {
    text.swap(newText);  // a move would keep the old buffer for a short text
    changed();
}

void KeyValueText::append(std::string_view key, std::string_view value) {
    text.append(key).append(1, '=').append(value.substr(0, value.find('\n'))).append(1, '\n');
    changed();
}

void KeyValueText::changed() {
    isIndexed = false;
    lines.reset();
    if (!slots.empty()) std::vector<Slot>().swap(slots);  // what a large text needed goes with it
}

std::size_t KeyValueText::lineCount() const {
    if (!lines) {
        std::size_t count = 0;
        for (std::size_t at = 0; (at = endOfLine(text, at)) < text.size(); ++at) ++count;
        lines = count;
    }
    return *lines;
}

std::optional<std::string_view> KeyValueText::find(std::string_view key) const {
    if (!isIndexed) buildIndex();
    if (slots.empty() || key.find_first_of("=\n") != key.npos) return std::nullopt;
    const std::size_t mask = slots.size() - 1;
    const std::uint32_t hash = hashOf(key);
    for (std::size_t at = hash & mask; slots[at].start != 0; at = (at + 1) & mask) {
        if (slots[at].hash != hash || !hasKey(slots[at].start, key)) continue;
        const std::size_t valueStart = slots[at].start + key.size() + 1;
        return std::string_view(text).substr(valueStart, endOfLine(text, valueStart) - valueStart);
    }
    return std::nullopt;
}

bool KeyValueText::hasKey(std::uint32_t start, std::string_view key) const {
    return text.size() - start > key.size() && text[start + key.size()] == '=' &&
           std::memcmp(text.data() + start, key.data(), key.size()) == 0;
}

void KeyValueText::buildIndex() const {
    // At most two thirds full, so that a key that is absent is known after a few slots.
    const std::size_t wanted = lineCount() + lineCount() / 2 + 1;
    slots.assign(lineCount() == 0 ? 0 : std::bit_ceil(wanted), Slot{});
    const std::size_t mask = slots.size() - 1;
    const std::string_view all = text;

    // The slots of a table this large are far apart in memory, so the lines go in by batches, whose slots are fetched
    // together while the batch is read.
    struct Line {
        std::uint32_t start;
        std::uint32_t keyLength;
        std::uint32_t hash;
    };
    constexpr std::size_t batchSize = 16;
    std::array<Line, batchSize> batch;
    std::size_t feed = all.find('\n');
    while (feed < all.size() && feed < largestIndexed) {
        std::size_t count = 0;
        while (count < batchSize && feed < all.size() && feed < largestIndexed) {
            const std::size_t start = feed + 1;
            feed = endOfLine(all, start);
            const std::string_view line = all.substr(start, feed - start);
            const std::size_t sign = line.find('=');
            if (sign == line.npos) continue;
            const std::uint32_t hash = hashOf(line.substr(0, sign));
            __builtin_prefetch(&slots[hash & mask], 1);
            batch[count++] = {std::uint32_t(start), std::uint32_t(sign), hash};
        }
        for (const Line& line : std::span(batch).first(count)) {
            const std::string_view key = all.substr(line.start, line.keyLength);
            std::size_t at = line.hash & mask;
            while (slots[at].start != 0 && (slots[at].hash != line.hash || !hasKey(slots[at].start, key)))
                at = (at + 1) & mask;
            if (slots[at].start == 0) slots[at] = {line.hash, line.start};  // else the first line keeps the key
        }
    }
    isIndexed = true;
}

}  // namespace taltrove
