#pragma once

#include <string_view>
#include <vector>

namespace taltrove {

class SceneObject;

/// An object that was just read from a file, and the path of what it hung on, such as "/Lid/QdiChest01_ID7".
struct LoadedItem {
    SceneObject* object = nullptr;
    std::string_view parentPath;
};

/// Hangs the objects of one load on each other, keeping their poses. A link is dropped when its path leads nowhere
/// among them, when it would close a cycle, or when it would nest deeper than anything that can be built.
void restoreParentLinks(const std::vector<LoadedItem>& items);

}  // namespace taltrove
