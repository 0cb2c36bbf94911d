#pragma once

#include <fmt/core.h>

#include "core/QdGlbOptions.h"
#include "engine/host/Settings.h"
#include "support/GameTest.h"

namespace taltrove {

/// The game, for walks through its menus with small files of the player's own.
class MenuTest : public GameTest {
protected:
    /// Writes an empty location, or a level; `extra` is more of its text.
    Path addFile(const std::string& name, int level = -1, const std::string& extra = {}) const {
        const Path file = dataFolder / (level < 0 ? "Locations" : "Levels") / "User" /
                          fmt::format("Terrain01~{}~.{}", name, level < 0 ? "kvsavlocat" : "kvsavlvl");
        EXPECT_TRUE(Files::write(file, fmt::format("version=12\nGameLevel={}\n{}NumQdItems=0\n", level, extra)));
        return file;
    }

    /// Leaves the time between presses that lists ask for.
    void click(std::initializer_list<const char*> controls) {
        for (const char* control : controls) {
            driver->click(control);
            driver->wait(0.45f);
        }
    }

    template <class T>
    static T& widget(std::string_view name) {
        for (T* found : Scenes::findComponents<T>(Search::IncludeInactive))
            if (found->name() == name) return *found;
        throw DriveFailure{fmt::format("there is no widget \"{}\"", name)};
    }

    static const std::string& scene() { return Scenes::activeName(); }
};

}  // namespace taltrove
