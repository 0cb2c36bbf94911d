#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace taltrove {

/// The named values by which game logic steers an Animator. A name that was never set reads as 0 or false.
class AnimatorParameters {
public:
    void setBool(std::string_view name, bool value) { setFloat(name, value ? 1 : 0); }
    void setInt(std::string_view name, int value) { setFloat(name, static_cast<float>(value)); }
    void setFloat(std::string_view name, float value) { entry(name).value = value; }

    /// A trigger reads as true for the animator's next step only.
    void setTrigger(std::string_view name);

    bool getBool(std::string_view name) const { return getFloat(name) != 0; }
    int getInt(std::string_view name) const { return static_cast<int>(getFloat(name)); }
    float getFloat(std::string_view name) const;

protected:
    void clearTriggers();

private:
    struct Entry {
        std::string name;
        float value = 0;
        bool isTrigger = false;
    };

    Entry& entry(std::string_view name);

    std::vector<Entry> entries;
};

}  // namespace taltrove
