/*
 * Turns building steps into key presses, mouse moves and clicks, and reads the editor's state to
 * decide which input comes next. startBuilding must run before ground, because it records the
 * origin that ground measures from. Picking goes through openPalette, which first empties the
 * hand, and placing goes through aimAt, which turns the view until the point is in the middle.
 * placed and describe then give tests something to compare before and after a reopen.
 */
#include "editor/Workshop.h"

#include "core/QdLocale.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/terrain/Terrain.h"
#include "play/QdCurPlaeyr.h"
#include "play/QdMenuManager.h"

namespace taltrove {
namespace {

constexpr float pastDebounce = 0.45f;
constexpr float degreesPerPixel = 0.2f;

}  // namespace

void Workshop::startBuilding(const std::string& terrain) {
    start(terrain);
    driver->wait(1.5f);
    // Taken after the wait, so that ground() measures from where the builder has come to stand.
    origin = builder().position();
}

void Workshop::openPalette() {
    // PageUp is sent only outside the editor, and Escape only when something is held or take mode
    // is on, so calling this with the palette already open presses nothing. The waits keep the two
    // keys at least 0.45 s apart.
    if (!QdGlbOptions::isEditorMode) driver->key(Key::PageUp);
    driver->wait(pastDebounce);
    if (QdEditorGUI::GobjForSet || QdEditorGUI::me1->isTakeMode) driver->key(Key::Escape);
    driver->wait(pastDebounce);
}

void Workshop::leaveEditor() {
    openPalette();
    driver->click("Exit the editor");
}

void Workshop::pick(std::string_view category, std::string_view row) {
    openPalette();
    driver->click(category);
    driver->wait(0.2f);
    driver->click(row);
    driver->wait(0.1f);
}

void Workshop::pickObject(Qd_CategoryType category, std::string_view key) {
    pick(QdLocale::getCatgoryTypeName(category), QdLocale::getQdObjectName(key));
}

// Rows count downwards. With a screen 1000 high, a side of 100 and a gap of 10, row 1 is at 450 +
// 50 - 110 = 390 and row 2 at 280.
Vec2 Workshop::nextArrow(int row) {
    const float side = QdEditorGUI::HightButtonSt;
    return {QdEditorGUI::DownRightX - side / 2,
            0.45f * float(Screen::height()) + side / 2 - float(row) * (side + QdEditorGUI::InterButtonY)};
}

void Workshop::chooseVariant(std::string_view key) {
    driver->freePointer();
    // The limit of 20 steps ends the search for a key that is not among the variants; the
    // assertion then reports it. An object with a material row has its variants one row lower,
    // hence row 2.
    for (int steps = 0; steps < 20 && QdEditorGUI::heldItem()->getPrefabName() != key; ++steps)
        driver->clickAt(nextArrow(QdEditorGUI::heldItem()->isChgMaterial() ? 2 : 1));
    ASSERT_EQ(QdEditorGUI::heldItem()->getPrefabName(), key);
}

void Workshop::aimAt(Vec3 point) {
    driver->capturePointer();
    driver->wait(0.05f);
    const Transform& eye = QdMenuManager::MainFPCCam->transform();
    const Vec3 now = eye.euler(), wanted = toEuler(facing(point - eye.position()));
    // The turn about the vertical axis becomes sideways mouse travel and the tilt becomes the
    // other direction. A turn of 90 degrees takes 90 / 0.2 = 450 pixels.
    driver->look(Vec2{angleDifference(now.y, wanted.y), angleDifference(now.x, wanted.x)} / degreesPerPixel);
    driver->wait(0.05f);
}

void Workshop::clickOn(Vec3 point) {
    aimAt(point);
    driver->key(Key::MouseLeft);
}

QdItem& Workshop::placeAt(Vec3 point) {
    // Kept from before the click, because the hand may hold the next copy afterwards. The same
    // object still in the hand means that the click placed nothing.
    const Handle<QdItem> held = QdEditorGUI::heldItem();
    clickOn(point);
    if (!held || held.get() == QdEditorGUI::heldItem()) throw DriveFailure{"nothing was placed"};
    return *held;
}

void Workshop::saveAs(const std::string& name) {
    leaveEditor();
    driver->click("Save");
    driver->click("FieldSaveName");
    driver->type(name);
    driver->click("Save");
}

void Workshop::reopen() {
    const QdFile& saved = *QdGlbOptions::curSaveFile;
    auto file = std::make_shared<QdFile>(saved.FileName, saved.type, QdFileSubCateogory::User);
    file->loadInfo();
    // saved refers to the object that curSaveFile held until now, so it must not be used after
    // this assignment.
    QdGlbOptions::curSaveFile = file;
    QdGlbOptions::isNewTerrain = false;
    Scenes::load(file->Terrain);
    driver->wait(1);
}

Transform& Workshop::builder() {
    return QdGlbOptions::CurPlayer->transform();
}

Vec3 Workshop::ground(float right, float ahead) const {
    const Vec3 point = origin + Vec3{right, 0, ahead};
    return {point.x, Terrain::active()->heightAt(point), point.z};
}

std::vector<QdItem*> Workshop::placed(std::string_view key) {
    std::vector<QdItem*> items = Scenes::findComponents<QdItem>();
    // Whatever hangs below the builder's transform is in the hand, not in the location. An empty
    // key keeps objects of all kinds.
    std::erase_if(items, [&](const QdItem* item) {
        return item->transform().isWithin(builder()) || (!key.empty() && item->getPrefabName() != key);
    });
    return items;
}

bool Likeness::operator==(const Likeness& other) const {
    // Comparing whole columns catches a turn or a change of size as well as a move, while the
    // tolerance absorbs rounding from saving and loading.
    for (int column = 0; column < 4; ++column)
        if (distance(pose[column], other.pose[column]) > 0.001f) return false;
    return prefab == other.prefab && material == other.material;
}

std::vector<Likeness> describe(const std::vector<QdItem*>& items) {
    std::vector<Likeness> all;
    for (const QdItem* item : items)
        all.push_back({item->PrefabName, item->selectMaterial, item->transform().matrix()});
    return all;
}

}  // namespace taltrove
