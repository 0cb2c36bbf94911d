#pragma once

#include <string>
#include <string_view>

#include "engine/host/Files.h"

namespace taltrove {

/// The persistent store of integers, floats and strings: one flat JSON object.
/// A key that is missing or holds another kind of value reads as the fallback.
class Settings {
public:
    /// The options take a few kilobytes. What grows is a key of some 50 to 350 bytes for each game won from a saved
    /// file, named after that file's path, so this holds over ten thousand such wins with the longest names, which
    /// no player comes near. A larger file is damaged or not ours: it is kept aside unread, so that it costs neither
    /// the time nor the memory of reading it, and it is never written back.
    static constexpr std::size_t largestFile = std::size_t{4} << 20;

    static bool has(std::string_view key);
    static int getInt(std::string_view key, int fallback = 0);
    static float getFloat(std::string_view key, float fallback = 0);
    static std::string getString(std::string_view key, std::string_view fallback = {});
    static void setInt(std::string_view key, int value);
    static void setFloat(std::string_view key, float value);
    static void setString(std::string_view key, std::string_view value);
    static void remove(std::string_view key);

    /// Writes the file if anything changed. The engine also does so between scenes and on quitting.
    static FileStatus save();
    /// Forgets all values and reads `file`. A damaged one, or one larger than `largestFile`, is kept aside under
    /// another name.
    static void open(const Path& file);
};

}  // namespace taltrove
