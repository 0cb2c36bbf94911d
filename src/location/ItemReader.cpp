// The side of QdTerrainIO that creates the objects of a location file and finds them again.

#include <algorithm>

#include "core/QdGlbOptions.h"
#include "engine/host/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "location/LocationKeys.h"
#include "location/ParentLinks.h"
#include "location/QdItem.h"
#include "location/QdItems.h"
#include "location/QdPreset.h"
#include "location/QdTeamLocation.h"
#include "location/QdTerrainIO.h"
#include "location/SavedPose.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdItemDevA.h"
#include "play/QdItemUsage.h"
#include "play/QdItemUse.h"
#include "play/QdPopUpTargetController.h"
#include "play/QdiCaruselBehaviour.h"
#include "play/TowerController.h"

namespace taltrove {
namespace {

namespace key = locationKey;

// One object's line in the file, split into its fields. The path is a view into the parsed text,
// so the record must not outlive that text.
struct ItemRecord {
    std::string_view templatePath;
    int variant = 0;
    SavedPose pose;
    int material = 0;
    float lifeLeft = 0;  // seconds; not positive for an object that stays

    static std::optional<ItemRecord> parse(std::string_view text) {
        SaveReader fields(text);
        ItemRecord record;
        if (!fields.read(record.templatePath, record.variant)) return std::nullopt;
        const std::optional<SavedPose> pose = SavedPose::read(fields);
        if (!pose || !fields.read(record.material)) return std::nullopt;
        // The lifetime is optional: a record that ends after the material keeps 0 and so describes
        // an object that stays. If something follows but can't be read as a number, the whole
        // record is refused.
        if (!fields.isAtEnd() && !fields.read(record.lifeLeft)) return std::nullopt;
        record.pose = *pose;
        return record;
    }

    /// Null unless it names something that can be placed.
    const SceneObject* findTemplate() const {
        const SceneObject* model = Templates::load(templatePath);
        if (QdItems* collection = model ? model->get<QdItems>() : nullptr) {
            // An index outside the collection falls back to the first entry: with 3 entries, both
            // 5 and -1 select 0. The choice is also stored in the loaded collection itself.
            collection->selectItem = variant >= 0 && variant < std::ssize(collection->item) ? variant : 0;
            model = collection->variant(collection->selectItem);
        }
        // GObjFromSaveString and preparePhysics use the QdItem of the copy without a null check
        // and rely on this test.
        return model && model->get<QdItem>() ? model : nullptr;
    }
};

/// The keys of one object in the store's text, made in one buffer for all of them.
class ItemKeys {
public:
    // The prefix is held by reference, so the caller's string has to live as long as the keys do.
    ItemKeys(const std::string& prefix, int number) : prefix(prefix), number(std::to_string(number)) {}

    std::string_view valueOf(std::string_view name) const {
        // Prefix, name and number are joined without separators. Assigning reuses the buffer's
        // memory, but also overwrites the previous key, so one ItemKeys must not be shared between
        // threads.
        key.assign(prefix).append(name).append(number);
        return QdTerrainIO::saveText.find(key).value_or("");
    }

    template <Savable Part>
    void restore(SceneObject& object, const char* name) const {
        // An object without this part is passed over. A part whose key is absent from the file is
        // still called, with an empty string.
        if (Part* part = object.get<Part>()) part->SetFromSaveString(std::string(valueOf(name)));
    }

private:
    const std::string& prefix;
    const std::string number;
    mutable std::string key;
};

/// In the editor nothing falls, and everything can be clicked.
void preparePhysics(SceneObject& object) {
    const bool isEditing = QdGlbOptions::isEditorGame();
    if (QdItem* item = object.get<QdItem>(); item->isNoCollider) item->setActiveAllCollider(isEditing);
    if (RigidBody* body = object.get<RigidBody>()) body->setKinematic(isEditing).setDetectCollisions(true);
}

void restoreUseStatus(SceneObject& object, const ItemKeys& keys) {
    const QdItemUse* use = object.get<QdItemUse>();
    if (!use) return;
    // The status is remembered so that the usage child is told only of a real change; a file that
    // repeats the template's status leaves it untouched.
    const QdItemUse::StatusUse before = use->statusUse;
    keys.restore<QdItemUse>(object, key::use);
    if (use->statusUse == before) return;
    if (QdItemUsage* usage = QdItemUse::getChildItemUsage(object)) usage->SetStatus(use->statusUse);
}

// Tries each kind of part on each object, since the record does not say which ones the object has.
void restoreParts(SceneObject& object, const ItemKeys& keys) {
    keys.restore<QdItemDevA>(object, key::device);
    keys.restore<TowerController>(object, key::turret);
    keys.restore<QdiCaruselBehaviour>(object, key::carousel);
    keys.restore<QdPreset>(object, key::preset);
    keys.restore<QdPopUpTargetController>(object, key::popUpTarget);
    restoreUseStatus(object, keys);
    keys.restore<QdCurPlaeyr>(object, key::character);
    keys.restore<QdTeamLocation>(object, key::spawnPoint);
}

template <class Matches>
SceneObject* findFirstItem(Matches matches) {
    for (const Handle<QdItem>& item : QdTerrainIO::allQdItems)
        if (item && matches(*item)) return &item->object();
    return nullptr;
}

}  // namespace

void QdTerrainIO::LoadAllItems(const std::string& prefix, SceneObject* group) {
    // The count comes from the file, so it is bounded by the lines that are there and by the most
    // objects allowed. In a text of 300 lines a count of 5000 gives 300 at most, and -7 gives 0.
    const int lines = int(std::min<std::size_t>(saveText.lineCount(), key::mostItems));
    const int count = std::clamp(GetInt(prefix + key::itemCount, 0), 0, lines);  // each object has a line
    // Raised but never lowered: a counter of 40 stays 40 after loading 25 objects.
    QdItem::CounterItem = std::max<std::int64_t>(QdItem::CounterItem, count);

    std::vector<LoadedItem> items;
    for (int number = 0; number < count; ++number) {
        const ItemKeys keys{prefix, number};
        SceneObject* object = GObjFromSaveString(number, keys.valueOf(key::item));
        // A skipped record leaves a gap and the others keep their numbers: if 1 of 0, 1 and 2 is
        // damaged, 0 and 2 remain.
        if (!object) continue;
        preparePhysics(*object);
        restoreParts(*object, keys);
        if (group) object->transform().setParent(&group->transform());
        items.push_back({object, keys.valueOf(key::parent)});
    }
    // The list is rebuilt from the whole scene, so findItem and CountItem see the new objects
    // beside those already there. Links come last, when all objects exist, because a parent may
    // stand later in the file than its child.
    const std::vector<QdItem*> inScene = Scenes::findComponents<QdItem>();
    allQdItems.assign(inScene.begin(), inScene.end());
    restoreParentLinks(items);
}

SceneObject* QdTerrainIO::GObjFromSaveString(int number, std::string_view record) {
    if (record.empty()) return nullptr;  // the place of a group, which is counted but not written
    const std::optional<ItemRecord> saved = ItemRecord::parse(record);
    const SceneObject* model = saved ? saved->findTemplate() : nullptr;
    if (!model) {
        Log::warning("Object {} is skipped: '{:.200}' is damaged or names no object", number, record);
        return nullptr;
    }

    // Lives until the function returns, and so spans the copying as well as the setting of pose,
    // number and material.
    const HeldHooks untilInPlace;
    SceneObject& object = model->copy();
    saved->pose.applyTo(object.transform());
    QdItem& item = *object.get<QdItem>();
    item.selectItemInColection = saved->variant;
    item.numItem = number;
    item.setName();
    item.setSelectMaterial(saved->material);
    if (saved->lifeLeft > 0) {
        // The file holds the seconds that are left, while DestroyTime is a point on the clock: 5
        // seconds left at time 100 gives 105.
        item.DestroyTime = Clock::now() + saved->lifeLeft;
        object.destroy(saved->lifeLeft);
    }
    return &object;
}

// Gives the first match in list order, or null; when several objects share a number, the later
// ones are not reached.
SceneObject* QdTerrainIO::findItem(std::int64_t number) {
    return findFirstItem([number](const QdItem& item) { return item.numItem == number; });
}

SceneObject* QdTerrainIO::findItem(std::string_view name) {
    return findFirstItem([name](const QdItem& item) { return item.name() == name; });
}

// Skips handles that no longer hold an object. A result above 1 means that the number is not
// unique.
int QdTerrainIO::CountItem(std::int64_t number) {
    return int(
        std::ranges::count_if(allQdItems, [number](const auto& item) { return item && item->numItem == number; }));
}

}  // namespace taltrove
