/*
 * Keeps parameters as a flat list searched by name, where writing adds a missing entry and reading
 * does not.
 */
#include "engine/animation/AnimatorParameters.h"

#include <algorithm>

namespace taltrove {

void AnimatorParameters::setTrigger(std::string_view name) {
    Entry& trigger = entry(name);
    trigger.value = 1;
    trigger.isTrigger = true;
}

float AnimatorParameters::getFloat(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found != entries.end() ? found->value : 0;
}

void AnimatorParameters::clearTriggers() {
    // An entry stays a trigger once it was set as one, so a value that setFloat gives it later is
    // cleared here too.
    for (Entry& parameter : entries)
        if (parameter.isTrigger) parameter.value = 0;
}

// The reference holds only until another new name is added, which may move the entries.
AnimatorParameters::Entry& AnimatorParameters::entry(std::string_view name) {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found != entries.end() ? *found : entries.emplace_back(Entry{std::string(name)});
}

}  // namespace taltrove
