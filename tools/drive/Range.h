#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "play/QdRule.h"

namespace taltrove {

class Driver;
class QdFile;

/// A level on flat ground for tests and benchmarks, described in a few lines. Places are metres from where the player
/// starts, who looks along z.
class Range {
public:
    std::string name = "Range";
    int level = 1;
    QdRule rule;

    static Vec3 at(Vec3 place);

    /// An object of the catalogue, by its key. Returns its number in the file.
    int put(const std::string& key, Vec3 place, Vec3 euler = Vec3{0}, Vec3 scale = Vec3{1});
    /// Stores something under a key of that object, such as a component's save string.
    void set(const char* partKey, int number, std::string value);

    /// Writes it among the built-in levels of the running game's data folder.
    std::shared_ptr<QdFile> write() const;
    /// Writes it and starts a new game of it, as the lists of levels and saves would.
    void play(Driver& driver) const;

private:
    std::map<std::string, std::string> entries;
    int itemCount = 0;
};

}  // namespace taltrove
