#include "location/ParentLinks.h"

#include <ranges>
#include <unordered_map>

#include "engine/host/Log.h"
#include "engine/scene/SceneObject.h"

namespace taltrove {
namespace {

constexpr int deepestNesting = 128;

struct Link {
    Link* owner = nullptr;        // of the object that it hangs on
    Transform* target = nullptr;  // that object, or a sub-part of it
};

/// Follows the names that stand before the root's in a path such as "/Lid/QdiChest01_ID7", from the nearest one, up
/// to an empty one.
Transform* findSubPart(Transform& root, std::string_view before) {
    Transform* part = &root;
    while (part) {
        const std::size_t slash = before.rfind('/');
        const std::string_view name = slash == before.npos ? before : before.substr(slash + 1);
        if (name.empty()) break;
        part = part->find(name);
        if (slash == before.npos) break;
        before.remove_suffix(before.size() - slash);
    }
    return part;
}

std::vector<Link> resolve(const std::vector<LoadedItem>& items) {
    std::unordered_map<std::string_view, std::size_t> byName;
    byName.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) byName.try_emplace(items[i].object->name, i);

    std::vector<Link> links(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string_view path = items[i].parentPath;
        if (path.empty()) continue;
        const std::size_t slash = path.rfind('/');
        const auto root = byName.find(slash == path.npos ? path : path.substr(slash + 1));
        Transform* target = nullptr;
        if (root != byName.end()) {
            Transform& whole = items[root->second].object->transform();
            target = slash == path.npos ? &whole : findSubPart(whole, path.substr(0, slash));
        }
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
