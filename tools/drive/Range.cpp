/*
 * Builds a small level in memory, saves it as a level file and can start a game of it. `put` and
 * `set` gather entries under numbered keys; `write` sends them, with the terrain, the rule and the
 * player's start, through the shared text of `QdTerrainIO` into a file. `play` makes a game save
 * from that file, loads the terrain's scene and waits until it has settled. Objects have to be put
 * before the level is written.
 */
#include "drive/Range.h"

#include "content/objects/Catalogue.h"
#include "content/terrains/Landscape.h"
#include "core/QdSceenRetSteck.h"
#include "core/SaveString.h"
#include "drive/Driver.h"
#include "location/LocationKeys.h"
#include "location/QdFile.h"
#include "location/QdTerrainIO.h"
#include "menus/QdSaveSelectUI.h"

namespace taltrove {

namespace {

constexpr const char* terrain = "Terrain01";

}  // namespace

Vec3 Range::at(Vec3 place) {
    return content::findLandscape(terrain)->site("Range").at(0, -22) + place;
}

int Range::put(const std::string& key, Vec3 place, Vec3 euler, Vec3 scale) {
    const std::string path = content::Catalogue::pathOf(key);
    // Checked before anything is stored, so an unknown key uses up no number.
    if (path.empty()) throw DriveFailure{"the catalogue has no " + key};
    SaveWriter record;
    record.add(path, 0);
    // The order of the fields is the file's format: path, 0, place, angles, scale, 0, -1.
    for (const Vec3 triple : {at(place), euler, scale}) record.add(triple.x, triple.y, triple.z);
    set(locationKey::item, itemCount, record.add(0, -1).joined());
    return itemCount++;
}

void Range::set(const char* partKey, int number, std::string value) {
    // A second value under the same key and number replaces the first.
    entries[locationKey::numbered(partKey, number)] = std::move(value);
}

std::shared_ptr<QdFile> Range::write() const {
    using Store = QdTerrainIO;
    // The text is shared by the whole program, so what an earlier write or load left there must go
    // first.
    Store::saveText.assign("\n");
    Store::SetInt(locationKey::version, QdGlbOptions::version);
    Store::SetString(locationKey::terrain, terrain);
    Store::SetInt(locationKey::level, level);
    rule.SaveToTerrain();
    for (int axis = 0; axis < 3; ++axis) {
        // The player starts 2 cm above the origin of `at`, so places given to `put` are relative
        // to the start.
        Store::SetFloat(locationKey::playerPosition[axis], at({0, 0.02f, 0})[axis]);
        Store::SetFloat(locationKey::playerAngles[axis], 0);
    }
    Store::SetInt(locationKey::itemCount, itemCount);
    for (const auto& [key, value] : entries) Store::SetString(key, value);

    auto file = std::make_shared<QdFile>("", QdFilesType::LocationsLVL, QdFileSubCateogory::Dft);
    if (!file->Save(terrain, name, Store::saveText.str())) throw DriveFailure{"the range could not be written"};
    file->loadInfo();
    return file;
}

void Range::play(Driver& driver) const {
    QdGlbOptions::Init();
    QdGlbOptions::curGameType = QdGlbOptions::QdGameType::OnePlayer;
    QdSaveSelectUI::MakeGameSave(write());
    QdSceenRetSteck::LoadScene(terrain);
    driver.frame();
    driver.settle();
}

}  // namespace taltrove
