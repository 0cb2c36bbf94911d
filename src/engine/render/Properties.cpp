/*
 * Stores named values in a flat list, where setting a known name overwrites its value instead of
 * adding a second entry.
 */
#include "engine/render/Properties.h"

namespace taltrove {

void Properties::set(std::string_view name, Value value) {
    const auto entry = std::ranges::find(entries, name, &Entry::name);
    if (entry != entries.end())
        entry->value = std::move(value);
    else
        entries.push_back({std::string(name), std::move(value)});
}

const Properties::Value* Properties::find(std::string_view name) const {
    const auto entry = std::ranges::find(entries, name, &Entry::name);
    // Points into the list, so a later `set` may move or overwrite the value.
    return entry != entries.end() ? &entry->value : nullptr;
}

}  // namespace taltrove
