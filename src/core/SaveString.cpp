/*
 * Writes floats for saved records and takes records apart field by field. Each readField()
 * consumes its field through next() even when the value is rejected, so the fields after a damaged
 * one still reach their own targets.
 */
#include "core/SaveString.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/host/Text.h"

namespace taltrove {
namespace {

template <class Number>
bool takeIfPresent(Number& field, std::optional<Number> value) {
    if (value) field = *value;
    return value.has_value();
}

}  // namespace

void appendSavedFloat(std::string& text, float value) {
    constexpr int significantDigits = 7;
    // The comparison also catches negative zero; infinities and NaN are saved as 0.
    if (value == 0 || !std::isfinite(value)) {  // neither "-0" nor anything that could not be read back
        text += '0';
        return;
    }
    char digits[24];
    char* end = std::to_chars(digits, std::end(digits), value, std::chars_format::general, significantDigits).ptr;
    std::replace(digits, end, 'e', 'E');
    text.append(digits, end);
}

SaveReader::SaveReader(std::string_view record) {
    // An empty record has no fields at all, so `rest` stays unset. This is also why the closing
    // "~" of "1~2~" yields no third, empty field.
    if (!record.empty()) rest = record;
}

SaveReader SaveReader::ofClosedFields(std::string_view record) {
    const std::size_t lastSeparator = record.rfind(saveFieldSeparator);
    // Drops what follows the last "~": "1~2~3" gives the fields 1 and 2, and a record without "~"
    // gives none.
    return SaveReader(lastSeparator == record.npos ? std::string_view{} : record.substr(0, lastSeparator));
}

std::optional<std::string_view> SaveReader::next() {
    if (!rest) return std::nullopt;
    const std::size_t separator = rest->find(saveFieldSeparator);
    // The view points into the caller's text, not into this reader, so it survives the assignment
    // below.
    const std::string_view field = rest->substr(0, separator);
    *this = SaveReader(separator == rest->npos ? std::string_view{} : rest->substr(separator + 1));
    return field;
}

bool SaveReader::readField(int& field) {
    return takeIfPresent(field, text::toInt(next().value_or("")));
}

bool SaveReader::readField(std::int64_t& field) {
    const std::string_view digits = text::trimmed(next().value_or(""));
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole field must be a number: "12x" stops early, while an empty or overflowing one sets
    // the error.
    if (error != std::errc{} || end != digits.data() + digits.size()) return false;
    field = value;
    return true;
}

bool SaveReader::readField(bool& field) {
    int value = 0;
    if (!readField(value)) return false;
    // Another number, such as 2, reads as false but still counts as sound.
    field = value == 1;
    return true;
}

bool SaveReader::readField(float& field) {
    return takeIfPresent(field, text::toFloat(next().value_or("")));
}

bool SaveReader::readField(std::string& field) {
    std::string_view text;
    if (!readField(text)) return false;
    field = text;
    return true;
}

bool SaveReader::readField(std::string_view& field) {
    return takeIfPresent(field, next());
}

}  // namespace taltrove
