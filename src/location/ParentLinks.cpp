#include "location/ParentLinks.h"

#include <ranges>
#include <unordered_map>

#include "engine/host/Log.h"
#include "engine/host/Text.h"
#include "engine/scene/SceneObject.h"

namespace taltrove {
namespace {

constexpr int deepestNesting = 128;

struct Link {
    Link* owner = nullptr;        // of the object that it hangs on
    Transform* target = nullptr;  // that object, or a sub-part of it
};

Transform* findSubPart(Transform& root, const std::vector<std::string_view>& path) {
    Transform* part = &root;
    for (std::string_view name : path | std::views::reverse | std::views::drop(1)) {
        if (!part || name.empty()) break;
        part = part->find(name);
    }
    return part;
}

std::vector<Link> resolve(const std::vector<LoadedItem>& items) {
    std::unordered_map<std::string_view, std::size_t> byName;
    for (std::size_t i = 0; i < items.size(); ++i) byName.try_emplace(items[i].object->name, i);

    std::vector<Link> links(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].parentPath.empty()) continue;
        const std::vector<std::string_view> path = text::split(items[i].parentPath, '/');
        const auto root = byName.find(path.back());
        Transform* target = root == byName.end() ? nullptr : findSubPart(items[root->second].object->transform(), path);
        if (target)
            links[i] = {&links[root->second], target};
        else  // as with every member of a group, for groups are not saved
            Log::info("'{}' stays on the terrain: there is no '{}'", items[i].object->name, items[i].parentPath);
    }
    return links;
}

/// Follows the links upwards: null at the top, `start` again in a cycle, and anything else when it is too far.
const Link* climb(const Link& start) {
    const Link* at = start.owner;
    for (int depth = 0; at && at != &start && depth < deepestNesting; ++depth) at = at->owner;
    return at;
}

}  // namespace

void restoreParentLinks(const std::vector<LoadedItem>& items) {
    std::vector<Link> links = resolve(items);
    for (Link& link : links | std::views::reverse)
        if (climb(link) == &link) link = {};
    for (Link& link : links | std::views::reverse)
        if (climb(link)) link = {};
    for (std::size_t i = 0; i < items.size(); ++i)
        if (links[i].target) items[i].object->transform().setParent(links[i].target);
}

}  // namespace taltrove
