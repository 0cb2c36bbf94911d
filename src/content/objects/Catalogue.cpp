/*
 * Keeps the palette's rows and a map from key to resource path, and registers a template and an
 * icon for each key it is given. `add` goes through `addUnlisted`, which assigns the path first,
 * because template and icon are both named after it. The registered lambdas run later than the
 * call that registers them, so they hold copies of keys and paths and look into the shared table
 * again.
 */
#include "content/objects/Catalogue.h"

#include <map>

#include "content/kit/Icons.h"
#include "content/objects/Placeable.h"
#include "engine/host/Screen.h"
#include "engine/render/Light.h"
#include "engine/render/Portrait.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "location/QdItem.h"
#include "location/QdItems.h"
#include "play/QdItemDevGun.h"
#include "play/QdItemDisruption.h"

namespace taltrove::content {
namespace {

struct Table {
    std::vector<CatalogueEntry> entries;
    // Holds unlisted objects too, which have no row in `entries`. The transparent comparison
    // allows lookup by string_view without building a string.
    std::map<std::string, std::string, std::less<>> paths;  // by key
};

Table& table() {
    static Table instance;
    return instance;
}

// Matches the names of rows, not of variants. The pointer leads into the vector, so it goes stale
// when another row is added.
CatalogueEntry* findEntry(std::string_view name) {
    const auto found = std::ranges::find(table().entries, name, &CatalogueEntry::name);
    return found == table().entries.end() ? nullptr : &*found;
}

std::string assignPath(Qd_CategoryType category, const std::string& key) {
    return table().paths[key] = folderOf(category) + key;
}

/// About as large as the palette shows it.
int iconSide() {
    constexpr int tilesPerScreenHeight = 6, smallest = 112, largest = 320;
    // A height of 1080 gives 180; 480 gives 80, raised to 112; 2160 gives 360, cut to 320.
    return std::clamp(Screen::height() / tilesPerScreenHeight, smallest, largest);
}

void defineIcon(const std::string& key, const std::string& pathOfSubject) {
    Resources::define<Sprite>(Catalogue::iconOf(key), [pathOfSubject] {
        const auto paint = [pathOfSubject] {
            SceneObject& subject = *Templates::load(pathOfSubject);
            Portrait portrait = Catalogue::portraitFor(subject);
            // Set after `portraitFor`, which may replace the whole portrait.
            portrait.size = IVec2(iconSide());
            portrait.isQuick = true;
            return portrait.take(subject);
        };
        return kit::picture(Texture::painted(paint, Sampling::clamped()));
    });
}

CatalogueEntry& addCollection(Qd_CategoryType category, const std::string& key, const std::string& pathOfFirst) {
    const std::string path = assignPath(category, key);
    Templates::define(path, [key, path](SceneObject& root) {
        QdItems& collection = root.add<QdItems>();
        collection.PrefabName = path;
        // Read when the template is built, so variants added after the collection was defined are
        // in it too. The row exists by then, since `addCollection` appends it before returning.
        for (const std::string& variant : findEntry(key)->variants)
            collection.item.push_back(Catalogue::pathOf(variant));
    });
    defineIcon(key, pathOfFirst);
    return table().entries.emplace_back(CatalogueEntry{category, key});
}

/// In the object's own space, with all its parts, also those that the recipe added after the item.
Bounds boundsOfAllSeen(const SceneObject& root) {
    const Mat4 toLocal = inverse(root.transform().matrix());
    Bounds seen;
    for (const Renderer* renderer : root.getAllBelow<Renderer>()) seen.include(renderer->bounds().transformed(toLocal));
    return seen;
}

}  // namespace

void Catalogue::addUnlisted(ObjectDefinition object) {
    const std::string path = assignPath(object.category, object.key);
    Templates::define(path, [path, key = object.key, recipe = std::move(object.recipe)](SceneObject& root) {
        recipe(root);
        // The recipe runs first and may have added an item; that one is kept, and its path and
        // icon are overwritten.
        QdItem& item = root.getOrAdd<QdItem>();
        item.PrefabName = path;
        item.ImageName = iconOf(key);
        if (const Bounds seen = boundsOfAllSeen(root); !seen.isEmpty()) holdBesideAim(item, seen);
    });
    defineIcon(object.key, path);
}

void Catalogue::add(ObjectDefinition object) {
    // Has to be asked before `addUnlisted`, which assigns the path and would make the answer
    // always true.
    const bool isListed = !pathOf(object.key).empty();  // defining it again only changes its recipe
    addUnlisted(object);
    if (isListed) return;
    if (object.collection.empty()) return table().entries.push_back({object.category, object.key});

    CatalogueEntry* collection = findEntry(object.collection);
    // The collection takes its category and icon from the variant that brings it about.
    if (!collection) collection = &addCollection(object.category, object.collection, pathOf(object.key));
    collection->variants.push_back(object.key);
}

const std::vector<CatalogueEntry>& Catalogue::entries() {
    return table().entries;
}

std::vector<std::string> Catalogue::objectKeys() {
    std::vector<std::string> keys;
    for (const CatalogueEntry& entry : entries()) {
        if (entry.variants.empty()) keys.push_back(entry.name);
        keys.insert(keys.end(), entry.variants.begin(), entry.variants.end());
    }
    return keys;
}

std::string Catalogue::pathOf(std::string_view key) {
    const auto found = table().paths.find(key);
    return found == table().paths.end() ? std::string() : found->second;
}

Portrait Catalogue::portraitFor(const SceneObject& object) {
    Bounds bounds;
    for (const Renderer* renderer : object.getAllBelow<Renderer>(Search::IncludeInactive))
        bounds.include(renderer->bounds());
    const Vec3 size = bounds.size();
    Portrait portrait;
    // The rules run in order and later ones win. A thing of 1 by 0.2 by 1 is lower than 0.3 of its
    // lesser side and gets a pitch of 42, but a light in it changes that to -4.
    if (size.y < 0.3f * std::min(size.x, size.z)) portrait.pitch = 42;
    if (object.get<QdItemDisruption>()) portrait.yaw = -14;
    if (object.getBelow<Light>(Search::IncludeInactive)) portrait.pitch = -4;
    if (size.z > 2 * size.x) portrait.yaw = -70;
    // A match from here on replaces the whole portrait, so pitch and yaw set above are dropped. A
    // gun 0.7 wide and 0.2 high is more than twice as wide as high and is rolled by -35.
    if (object.get<QdItemDevGun>())  // dark, and most of them thin
        portrait = {
            .yaw = -12, .pitch = 8, .roll = size.x > 2 * size.y ? -35.0f : 0, .brightness = 2.6f, .margin = 0.02f};
    if (object.getBelow<SkinnedMeshRenderer>(Search::IncludeInactive)) portrait = {.yaw = 160, .pitch = 5};  // faces +z
    return portrait;
}

std::string Catalogue::iconOf(std::string_view key) {
    // An unknown key yields just "Icons/", so the path must be assigned before the icon is
    // defined.
    return "Icons/" + pathOf(key);
}

}  // namespace taltrove::content
