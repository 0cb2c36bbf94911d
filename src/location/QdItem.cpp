/*
 * Carries a placeable object through editing: it gets a number and name when it starts, is taken
 * into the hand or deleted on a click, changes its material, and is seated on the ground by a ray
 * cast downwards. A click passes its result to the editor through the static fields of
 * `QdEditorGUI`, where a held object blocks the taking of another. The material setters end in one
 * method that brings the index into range. While the object is carried, `onQdiItemMove` records
 * whether it found ground, and `onQdiItemSetMove` reads that to choose what a movement changes.
 */
#include "location/QdItem.h"

#include <algorithm>
#include <limits>

#include "core/QdGlbOptions.h"
#include "core/QdLocale.h"
#include "editor/QdEditorGUI.h"
#include "editor/QdItemGrid.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "location/ItemParts.h"
#include "location/QdColectionsDB.h"
#include "location/QdItemChield.h"
#include "location/QdItems.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdItemUse.h"
#include "play/QdMenuManager.h"

namespace taltrove {
namespace {

constexpr const char* numberMark = "_ID";

/// Where the base of a name ends; npos for a name that is neither numbered nor a copy's.
std::size_t baseLength(const std::string& name) {
    // The number mark is looked for first, then the copy's mark: "QdiChest01_ID7" and
    // "QdiChest01(Clone)" both give 10.
    const std::size_t mark = name.find(numberMark);
    return mark != name.npos ? mark : name.find("(Clone)");
}

// Falls back to the item's own renderer, as `matObject` may be unset until `onStart` fills it in.
Renderer* paintedRenderer(const QdItem& item) {
    return item.matObject ? item.matObject->get<Renderer>() : item.get<Renderer>();
}

/// The colliders that follow the object's shape, as its box does not.
std::vector<Collider*> shapedColliders(const SceneObject& object) {
    std::vector<Collider*> colliders = object.getAll<Collider>();
    // Capsules are left out along with boxes, so the methods that switch colliders here never
    // touch a capsule.
    std::erase_if(colliders, [](Collider* collider) {
        return dynamic_cast<BoxCollider*>(collider) || dynamic_cast<CapsuleCollider*>(collider);
    });
    return colliders;
}

}  // namespace

// Climbs as long as the object is marked as a sub-part and has a parent, and keeps the last item
// met on the way. For the marked lid of a chest this is the chest, even when the lid is an item
// itself. The first object without the mark ends the climb.
QdItem* QdItem::owning(SceneObject& part) {
    QdItem* root = part.get<QdItem>();
    for (const SceneObject* at = &part; at->get<QdItemChield>() && at->parent();) {
        at = at->parent();
        if (QdItem* item = at->get<QdItem>()) root = item;
    }
    return root;
}

void QdItem::onStart() {
    ItemObject = object();
    if (!matObject) matObject = object();
    // A number given before the start is kept; only 0 asks for a new one.
    if (numItem == 0) resetNum();
    qdItemGrid = get<QdItemGrid>();
    isUseGrid = bool(qdItemGrid);
    qdItemUse = get<QdItemUse>();
    for (const Handle<SceneObject>& aid : NavigationEditObjects)
        if (aid) aid->setActive(QdGlbOptions::isEditorGame());
}

void QdItem::resetNum() {
    // Counts up before handing out, so the first number is 1 and 0 can go on meaning "none".
    numItem = ++CounterItem;
    setName();
}

void QdItem::setName() {
    object().name = makeName(numItem);
}

// The old ending is cut off first, so renaming can be repeated: with 9, both "QdiChest01(Clone)"
// and "QdiChest01_ID7" become "QdiChest01_ID9".
std::string QdItem::makeName(std::int64_t number) const {
    return baseLength(name()) == std::string::npos ? name() : getCommonName() + numberMark + std::to_string(number);
}

std::string QdItem::getCommonName() const {
    return name().substr(0, baseLength(name()));
}

std::string QdItem::getPrefabName() const {
    // Without a slash `rfind` gives npos, and npos + 1 wraps round to 0.
    const std::string key = PrefabName.substr(PrefabName.rfind('/') + 1);  // all of it when there is no folder
    return key.empty() ? name().substr(0, name().rfind(numberMark)) : key;
}

std::string QdItem::getTitle() const {
    return QdLocale::getQdObjectName(getPrefabName());
}

void QdItem::selectOrDestroyObj() {
    // A set flag means that the click has been used already. Reading and clearing it in one step
    // swallows that one call and lets the next through.
    if (std::exchange(QdEditorGUI::isGUIButtonPress, false)) return;
    const QdEditorGUI* editor = QdEditorGUI::me1.get();
    if (!editor || !editor->isEnabled() || !editor->isTakeMode || QdEditorGUI::GobjForSet) return;

    // Marks this click as used, so that the next call, on whichever item, does nothing but clear
    // the flag.
    QdEditorGUI::isGUIButtonPress = true;
    if (QdMenuManager::GraviTakeType == QdMenuManager::GraviTakeEnum::Take) {
        takeIntoHand();
    } else if (QdMenuManager::GraviTakeType == QdMenuManager::GraviTakeEnum::Delete) {
        // `DestroyEditObj` takes no argument; the object to delete is named through this field.
        QdEditorGUI::GobjForSet = object();
        QdEditorGUI::DestroyEditObj();
    }
}

void QdItem::takeIntoHand() {
    if (!QdGlbOptions::CurPlayer) return;
    QdEditorGUI::GobjForSet = object();
    // The parent comes first, because the local position set below is measured from the player.
    transform().setParent(&QdGlbOptions::CurPlayer->transform());
    if (RigidBody* body = get<RigidBody>()) body->sleep();
    transform().setLocalPosition({EditLocalX, EditLocalY, EditLocalZ});

    const QdItems* collection = QdGlbOptions::curColDB ? QdGlbOptions::curColDB->getColection(PrefabName) : nullptr;
    // Set to null when there is no collection, so that the one of an object held earlier does not
    // linger.
    QdEditorGUI::GColForSet = collection ? &collection->object() : nullptr;
    if (collection) selectItemInColection = collection->selectItem;
    QdEditorGUI::curObjTitle = getTitle();
    QdEditorGUI::curMatTitle = setSelectMaterial();
}

std::string QdItem::setSelectMaterial() {
    if (MaterialList.empty()) return curMatTitle;
    const int count = int(MaterialList.size());
    // Steps over either end to the other: of three materials, -1 selects the last and 3 the first.
    // It is no modulo, so 7 selects the first as well.
    selectMaterial = selectMaterial < 0 ? count - 1 : selectMaterial >= count ? 0 : selectMaterial;

    Renderer* renderer = paintedRenderer(*this);
    const MaterialPtr& material = MaterialList[selectMaterial];
    // The index stays changed even when nothing can be painted; the title then remains that of the
    // last material applied.
    if (!renderer || !material) return curMatTitle;
    renderer->setMaterial(material);
    return curMatTitle = QdLocale::getMaterialName(material->name);
}

std::string QdItem::setSelectMaterial(int index) {
    selectMaterial = index;
    return setSelectMaterial();
}

std::string QdItem::setSelectMaterialAdd(int step) {
    // Added as doubles, since the sum of two ints could overflow.
    return setSelectMaterial(truncateToInt(double(selectMaterial) + step));
}

// Compares names, so another material object of the same name is found too. Without a match the
// current selection is applied again.
std::string QdItem::setMaterial(const MaterialPtr& previous) {
    const auto isNamesake = [&](const MaterialPtr& listed) {
        return previous && listed && listed->name == previous->name;
    };
    const auto found = std::ranges::find_if(MaterialList, isNamesake);
    return setSelectMaterial(found == MaterialList.end() ? selectMaterial : int(found - MaterialList.begin()));
}

MaterialPtr QdItem::getSelectMaterial() const {
    const Renderer* renderer = paintedRenderer(*this);
    return renderer ? renderer->material() : nullptr;
}

// Looks at the item itself first, then depth first through its children. A child that is not an
// item is not entered, so an item below it is not found.
QdItem* QdItem::getChildChgMaterial() {
    if (isChgMaterial()) return this;
    for (const Transform* child : transform().children()) {
        QdItem* item = child->object().get<QdItem>();
        if (QdItem* found = item ? item->getChildChgMaterial() : nullptr) return found;
    }
    return nullptr;
}

void QdItem::setActiveAllCollider(bool on) {
    if (BoxCollider* box = get<BoxCollider>()) box->setEnabled(on);
    for (Collider* collider : shapedColliders(object())) collider->setEnabled(on);
}

void QdItem::setBoxCollider() {
    useEditingColliders(true);
}

void QdItem::setNoBoxCollider() {
    useEditingColliders(false);
}

void QdItem::useEditingColliders(bool isEditing) {
    BoxCollider* box = get<BoxCollider>();
    const std::vector<Collider*> shaped = shapedColliders(object());
    // An object with only one of the two forms is left alone; switching it would leave it without
    // a working collider in one of the modes.
    if (!box || shaped.empty()) return;
    box->setEnabled(isEditing);
    for (Collider* collider : shaped) collider->setEnabled(!isEditing);
}

std::optional<Bounds> QdItem::getBounds() const {
    return itemParts::boundsOf(object());
}

float QdItem::halfHeight() const {
    return getBounds().value_or(Bounds{}).halfSize().y;
}

float QdItem::getAllChildY() const {
    float lowest = std::numeric_limits<float>::max();
    for (const Transform* child : transform().children()) {
        const QdItem* item = child->object().get<QdItem>();
        if (const std::optional<Bounds> bounds = item ? item->getBounds() : std::nullopt)
            lowest = std::min(lowest, bounds->min.y);
    }
    return lowest;
}

std::optional<RayHit> QdItem::RaycastDown(const SceneObject* carrier) const {
    constexpr float headStart = 0.01f;  // an origin that lies on a surface must find that surface
    constexpr int mostCarrierParts = 4;
    Ray down{transform().position() + axis::up * headStart, axis::down};
    // Casts at most five rays, so up to four hits on the carrier are passed over. If the fifth
    // still meets the carrier, the ground counts as not found.
    for (int part = 0; part <= mostCarrierParts; ++part) {
        const std::optional<RayHit> hit = Physics::castRay(down, Physics::unlimited, {.ignoring = &object()});
        if (!hit || !carrier || !hit->collider->transform().isWithin(carrier->transform())) return hit;
        // A ray that starts inside a collider misses it, so one that starts just within the carrier passes through.
        down.origin = hit->point + axis::down * headStart;
    }
    return std::nullopt;
}

void QdItem::DownOnTerrain(const SceneObject* carrier) {
    if (const std::optional<RayHit> ground = RaycastDown(carrier)) setOnTerrain(ground->point);
}

// The point mainly gives the place to look down from. Where ground is found, its height replaces
// that of the point and the pivot; otherwise the object stays where it was put.
void QdItem::DownOnTerrain(Vec3 point) {
    transform().setPosition(point + pivot * transform().worldScale());
    DownOnTerrain();
}

void QdItem::setOnTerrain(Vec3 point) {
    // With ground at height 5, a half height of 1 and a sinking of 0.2, the origin goes to 5.8, or
    // to 4.8 if it lies at the bottom.
    transform().setPosition(point + axis::up * ((isYPositionDown ? 0 : halfHeight()) - addYTerainSet));
}

// An origin at the bottom lies half the height below the centre, hence the minus sign. The grid
// has a flag of its own for this.
float QdItem::getYPivotByCenter(bool onGrid) const {
    return (onGrid ? isYPositionDownOnGriad : isYPositionDown) ? -halfHeight() : 0;
}

Vec3 QdItem::getCentrPositin() const {
    return transform().localPosition() + pivot * transform().localScale();
}

void QdItem::onQdiItemMove() {
    // With `isAutoUpForSet` off no ray is cast, which counts as no ground, and the object stays
    // where it is.
    const std::optional<RayHit> ground = isAutoUpForSet ? RaycastDown() : std::nullopt;
    isTerainSetDistans = ground.has_value();
    if (ground) transform().setPosition(ground->point + axis::up * DeltaYTerrain);
}

// Over ground the vertical step changes the height to be kept, which the next `onQdiItemMove`
// applies: 2 and a step of 0.5 give 2.5. The sideways step is then ignored. Without ground both
// steps move the object directly.
void QdItem::onQdiItemSetMove(float addX, float addY) {
    if (isTerainSetDistans)
        DeltaYTerrain += addY;
    else
        transform().setLocalPosition(transform().localPosition() + Vec3{addX, addY, 0});
}

Transform* QdItem::getParentForSet() {
    return isSetObjChild ? &transform() : itemParts::acceptingParentOf(object());
}

std::string QdItem::getParentFullName() const {
    return itemParts::parentPathOf(object());
}

}  // namespace taltrove
