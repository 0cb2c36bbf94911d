#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace taltrove {

/// A component that takes part in location files. An empty string leaves its defaults.
template <class T>
concept Savable = requires(T& component, const std::string& text) {
    { component.ToSaveString() } -> std::convertible_to<std::string>;
    component.SetFromSaveString(text);
};

inline constexpr char saveFieldSeparator = '~';

/// Appends a float as saved files hold it: `%.7G` with a point, whatever the locale.
void appendSavedFloat(std::string& text, float value);

/// Builds a record of fields joined by "~": integers and enumerations in decimal, flags as 1 or 0.
///
///     return SaveWriter().add(teamNum, radius).closed();  // "2~5.5~"
class SaveWriter {
public:
    template <class... Fields>
    SaveWriter& add(const Fields&... fields) {
        (addField(fields), ...);
        return *this;
    }

    /// The record with a "~" between its fields: "1~2".
    std::string joined() const { return text.substr(0, text.empty() ? 0 : text.size() - 1); }
    /// The record with a "~" after every field: "1~2~".
    const std::string& closed() const { return text; }

private:
    template <class Field>
    void addField(const Field& field) {
        if constexpr (std::is_floating_point_v<Field>) {
            appendSavedFloat(text, static_cast<float>(field));
        } else if constexpr (std::is_integral_v<Field> || std::is_enum_v<Field>) {
            text += std::to_string(static_cast<std::int64_t>(field));
        } else {
            text += field;
        }
        text += saveFieldSeparator;
    }

    std::string text;
};

/// Reads the fields of a record in order. A field that is absent, not a number or not finite leaves its target as it
/// was, so a damaged record can never do more than keep defaults. The text must outlive the reader.
///
///     SaveReader(text).read(teamNum, radius);
class SaveReader {
public:
    explicit SaveReader(std::string_view record);

    /// A reader of only those fields whose closing "~" is present.
    static SaveReader ofClosedFields(std::string_view record);

    /// Reads the next fields; true when every one of them was there and sound.
    template <class... Fields>
    bool read(Fields&... fields) {
        bool isSound = true;
        ((isSound = readField(fields) && isSound), ...);
        return isSound;
    }

    /// Reads an enumeration whose values run from 0 to `last`; any other number is not sound.
    template <class Enum>
    bool readEnum(Enum& field, Enum last) {
        int value = 0;
        if (!readField(value) || value < 0 || value > static_cast<int>(last)) return false;
        field = static_cast<Enum>(value);
        return true;
    }

    /// The next field as it stands; none after the last.
    std::optional<std::string_view> next();
    bool isAtEnd() const { return !rest; }

private:
    bool readField(int& field);
    bool readField(std::int64_t& field);
    bool readField(bool& field);  ///< True only for exactly 1.
    bool readField(float& field);
    bool readField(std::string& field);
    bool readField(std::string_view& field);

    std::optional<std::string_view> rest;
};

}  // namespace taltrove
