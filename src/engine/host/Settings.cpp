#include "engine/host/Settings.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/host/Log.h"
#include "engine/host/Text.h"

namespace taltrove {
namespace {

using Json = nlohmann::json;

Json values = Json::object();
Path storeFile;
bool hasChanged = false;

const Json* find(std::string_view key) {
    const auto found = values.find(text::repaired(key));
    return found == values.end() ? nullptr : &*found;
}

/// JSON holds only valid UTF-8, and keys are made from file names, which need not be.
void store(std::string_view key, Json value) {
    Json& slot = values[text::repaired(key)];
    if (slot == value) return;
    slot = std::move(value);
    hasChanged = true;
}

template <class Number>
std::optional<Number> numberAt(std::string_view key) {
    const Json* value = find(key);
    if (!value || !(std::is_integral_v<Number> ? value->is_number_integer() : value->is_number())) return std::nullopt;
    using Limits = std::numeric_limits<Number>;
    const double number = value->get<double>();
    return number >= Limits::lowest() && number <= Limits::max() ? std::optional{Number(number)} : std::nullopt;
}

bool isStorable(const Json& value) {
    return value.is_number() || value.is_string() || value.is_boolean() || value.is_null();
}

/// Anything nested is dropped while it is read, so no depth of nesting can hurt later. The parser leaves a
/// placeholder where it dropped a list, which no writer can write: that goes too, and the other keys stay.
Json parseFlatObject(const std::string& content) {
    const auto isFlat = [](int depth, Json::parse_event_t event, const Json&) {
        return depth == 0 || (event != Json::parse_event_t::object_start && event != Json::parse_event_t::array_start);
    };
    Json stored = Json::parse(content, isFlat, false);
    if (stored.is_object())
        for (auto at = stored.begin(); at != stored.end();) at = isStorable(*at) ? std::next(at) : stored.erase(at);
    return stored;
}

/// The file's content, or none when it is larger than any that the game writes.
std::optional<std::string> readStore(const Path& file) {
    std::optional<std::string> content = Files::read(file, Settings::largestFile + 1);
    if (!content || content->size() <= Settings::largestFile) return content;
    Log::warning("{} is larger than any settings, over {} MiB", file.native(), Settings::largestFile >> 20);
    return std::nullopt;
}

bool keepAside(const Path& file) {
    std::error_code error;
    Path aside = file.native() + ".damaged";
    for (int number = 2; std::filesystem::exists(aside, error); ++number)
        aside = fmt::format("{}.damaged{}", file.native(), number);
    std::filesystem::rename(file, aside, error);
    if (!error) Log::warning("The settings could not be read, and are kept as {}", aside.native());
    return !error;
}

}  // namespace

bool Settings::has(std::string_view key) {
    return find(key) != nullptr;
}

int Settings::getInt(std::string_view key, int fallback) {
    return numberAt<int>(key).value_or(fallback);
}

float Settings::getFloat(std::string_view key, float fallback) {
    return numberAt<float>(key).value_or(fallback);
}

std::string Settings::getString(std::string_view key, std::string_view fallback) {
    const Json* value = find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string{fallback};
}

void Settings::setInt(std::string_view key, int value) {
    if (const Json* old = find(key); old && !old->is_number_integer()) remove(key);  // 1.0 would count as unchanged
    store(key, value);
}

void Settings::setFloat(std::string_view key, float value) {
    // By way of its shortest decimal form, so that 0.1f is stored as 0.1.
    if (std::isfinite(value)) store(key, Json::parse(fmt::format("{}", value)).get<double>());
}

void Settings::setString(std::string_view key, std::string_view value) {
    store(key, text::repaired(value));
}

void Settings::remove(std::string_view key) {
    hasChanged |= values.erase(text::repaired(key)) > 0;
}

FileStatus Settings::save() {
    if (!hasChanged) return {};
    if (storeFile.empty()) return FileFailure::other;  // nowhere to keep it, as the damaged file could not be set aside
    const FileStatus saved = Files::write(storeFile, values.dump(2) + "\n");
    hasChanged = !saved;
    return saved;
}

void Settings::open(const Path& file) {
    storeFile = file;
    values = Json::object();
    hasChanged = false;

    std::error_code error;
    if (!std::filesystem::exists(file, error)) return;
    const std::optional<std::string> content = readStore(file);
    Json stored = content ? parseFlatObject(*content) : Json();
    if (stored.is_object())
        values = std::move(stored);
    else if (!keepAside(file))
        storeFile.clear();  // better to store nothing than to overwrite what might still be rescued
}

}  // namespace taltrove
