#pragma once

#include <string>
#include <string_view>

#include "engine/host/Settings.h"

namespace taltrove {

/// Reads a setting into its field, which keeps its value when the key is missing. A flag is true only for exactly 1.
inline void loadSetting(std::string_view key, bool& field) {
    field = Settings::getInt(key, field) == 1;
}
inline void loadSetting(std::string_view key, int& field) {
    field = Settings::getInt(key, field);
}
inline void loadSetting(std::string_view key, float& field) {
    field = Settings::getFloat(key, field);
}
inline void loadSetting(std::string_view key, std::string& field) {
    field = Settings::getString(key, field);
}

/// A flag is stored as 1 or 0.
inline void storeSetting(std::string_view key, int value) {
    Settings::setInt(key, value);
}
inline void storeSetting(std::string_view key, float value) {
    Settings::setFloat(key, value);
}
inline void storeSetting(std::string_view key, const std::string& value) {
    Settings::setString(key, value);
}

}  // namespace taltrove
