#pragma once

#include <string>
#include <string_view>

#include "engine/host/Files.h"

namespace taltrove {

/// The persistent store of integers, floats and strings: one flat JSON object.
/// A key that is missing or holds another kind of value reads as the fallback.
class Settings {
public:
    static bool has(std::string_view key);
    static int getInt(std::string_view key, int fallback = 0);
    static float getFloat(std::string_view key, float fallback = 0);
    static std::string getString(std::string_view key, std::string_view fallback = {});
    static void setInt(std::string_view key, int value);
    static void setFloat(std::string_view key, float value);
    static void setString(std::string_view key, std::string_view value);
    static void remove(std::string_view key);

    /// Writes the file if anything changed. The engine also does so between scenes and on quitting.
    static bool save();
    /// Forgets all values and reads `file`. A damaged one is kept aside under another name.
    static void open(const Path& file);
};

}  // namespace taltrove
