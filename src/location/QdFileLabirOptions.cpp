/*
 * Turns maze setups into JSON and back, and lets through only those that can be built. Reading
 * goes through `fromJson`, which fills a default setup, replaces an unknown terrain, refuses bad
 * values and then moves the sizes to ones that the form offers. `examine` adds the demand for at
 * least one maze key, and `load` applies it to a file. `Save` writes the result of `toJson`
 * through `QdFile::Save`, after setting what decides the folder.
 */
#include "location/QdFileLabirOptions.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/host/Files.h"
#include "location/QdTerrainIO.h"

namespace taltrove {
namespace {

using Json = nlohmann::ordered_json;

// The one list of stored maze fields, shared by reading, writing and the key test, so a field
// added here reaches all three. The keys are part of the file format: under a changed key, the
// value in an older file would be passed over and the default kept. `Setup` is a template
// parameter so that a const setup can be visited too.
template <class Setup, class Visit>
void forEachMazeField(Setup& setup, Visit visit) {
    visit("LabirWidht", setup.LabirWidht);
    visit("LabirLeng", setup.LabirLeng);
    visit("LabirScale", setup.LabirScale);
    visit("WallWidht", setup.WallWidht);
    visit("WallHieght", setup.WallHieght);
    visit("WayWidht", setup.WayWidht);
    visit("iMaterial", setup.iMaterial);
}

/// False when the key is there but its value does not fit the field.
template <class Field>
bool readField(const Json& record, const char* key, Field& field) {
    const auto value = record.find(key);
    // A missing key is no error; the field keeps its default.
    if (value == record.end()) return true;
    if constexpr (std::is_same_v<Field, std::string>) {
        if (value->is_string()) field = value->template get<std::string>();
        return value->is_string();
    } else if constexpr (std::is_same_v<Field, bool>) {
        field = *value == true;
        return value->is_boolean();
    } else {
        // The number goes through its text, so that `SaveReader` decides whether it fits the
        // field's type.
        return value->is_number() && SaveReader(value->dump()).read(field);
    }
}

/// Keeps 0.1 from being written as 0.10000000149011612.
Json jsonValue(float value) {
    return Json::parse(SaveWriter().add(value).joined());
}

Json jsonValue(int value) {
    return value;
}

/// The nearest of the form's sizes, which are 1 to `choices` steps.
float nearestChoice(float size, int choices) {
    using Setup = QdFileLabirOptions;
    // Clamps first, then rounds to whole steps: 0.6 is 2.4 steps, so it becomes 2 steps or 0.5,
    // and 9 with 8 choices becomes 2.
    return std::round(std::clamp(size, Setup::sizeStep, Setup::sizeStep * float(choices)) / Setup::sizeStep) *
           Setup::sizeStep;
}

void confineSizes(QdFileLabirOptions& setup) {
    using Setup = QdFileLabirOptions;
    if (!(setup.LabirScale > 0 && setup.WallWidht > 0)) return;  // not buildable, and refused as such
    setup.LabirScale = nearestChoice(setup.LabirScale, Setup::scaleChoices);
    setup.WallWidht = nearestChoice(setup.WallWidht, Setup::wallWidthChoices);
    // Zero and negative values are left alone, since the clamp would lift them to a valid size and
    // hide that the setup is not buildable.
    if (setup.WallHieght > 0) setup.WallHieght = std::clamp(setup.WallHieght, Setup::lowestWall, Setup::highestWall);
    if (setup.WayWidht > 0) setup.WayWidht = std::clamp(setup.WayWidht, Setup::narrowestWay, Setup::widestWay);
}

void confineTerrain(QdFile& setup) {
    if (!setup.hasKnownTerrain()) setup.Terrain = QdTerrainIO::mazeTerrain;
}

}  // namespace

QdFileLabirOptions::QdFileLabirOptions() {
    type = QdFilesType::LibirintPreset;
}

QdFileLabirOptions::QdFileLabirOptions(const std::string& terrainName) : QdFileLabirOptions() {
    Terrain = terrainName;
}

std::shared_ptr<QdFileLabirOptions> QdFileLabirOptions::fromJson(std::string_view json) {
    if (json.size() > longestSetup) return nullptr;
    const Json record = Json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (!record.is_object()) return nullptr;

    auto setup = std::make_shared<QdFileLabirOptions>();
    bool isSound = true;
    // `readField` stands before `isSound`, so the remaining keys are still read after one has
    // failed.
    const auto read = [&](const char* key, auto& field) { isSound = readField(record, key, field) && isSound; };
    int subType = 0;
    read("name", setup->name);
    read("nameLocale", setup->nameLocale);
    read("SubType", subType);
    read("Terrain", setup->Terrain);
    read("isLoadInfo", setup->isLoadInfo);
    forEachMazeField(*setup, read);

    // A number outside the enumeration is not cast, and the sub-category keeps its default.
    if (subType >= 0 && subType <= int(QdFileSubCateogory::Familiar)) setup->SubType = QdFileSubCateogory(subType);
    confineTerrain(*setup);
    // This test must come before `confineSizes`, which is meant for positive sizes and does not
    // touch the cell counts.
    if (!isSound || !setup->isBuildable()) return nullptr;
    confineSizes(*setup);
    return setup;
}

Opened<std::shared_ptr<QdFileLabirOptions>> QdFileLabirOptions::examine(std::string_view content) {
    auto setup = fromJson(content);  // first, as it refuses a long text before parsing it
    // The second test is needed because `fromJson` accepts "{}": every field keeps its default,
    // and a default setup is buildable.
    if (!setup || !hasSetupKeys(content)) return {.outcome = FileRefusal::notAGameFile};
    return {.made = std::move(setup)};
}

Opened<std::shared_ptr<QdFileLabirOptions>> QdFileLabirOptions::load(QdFile& file) {
    file.isSave = true;
    const FileContent content = Files::readWhole(file.getFullFileName(), largestFile);
    if (!content) return {.outcome = content.failure};
    return examine(content.bytes);
}

bool QdFileLabirOptions::hasSetupKeys(std::string_view json) {
    const Json record = Json::parse(json, nullptr, /*allow_exceptions=*/false);
    bool hasKey = false;
    QdFileLabirOptions fields;
    // One key is enough. The values in `fields` do not matter; the object is there just to be
    // visited.
    if (record.is_object()) forEachMazeField(fields, [&](const char* key, auto&) { hasKey |= record.contains(key); });
    return hasKey;
}

std::string QdFileLabirOptions::toJson() const {
    Json record = {{"name", name},       {"nameLocale", nameLocale}, {"type", type},
                   {"SubType", SubType}, {"Terrain", Terrain},       {"isLoadInfo", isLoadInfo}};
    forEachMazeField(*this, [&](const char* key, auto value) { record[key] = jsonValue(value); });
    // The indent of -1 keeps everything on one line. With `replace`, a name with broken UTF-8 is
    // written with substitute characters, where the default handler would throw.
    return record.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool QdFileLabirOptions::isBuildable() const {
    const auto isCellCount = [](int cells) { return cells >= 1 && cells <= maxCells; };
    return isCellCount(LabirWidht) && isCellCount(LabirLeng) && LabirScale > 0 && WallWidht > 0 && WallHieght > 0 &&
           WayWidht > 0;
}

FileOutcome QdFileLabirOptions::Save() {
    type = QdFilesType::LibirintPreset;
    SubType = QdFileSubCateogory::User;
    // The folder depends on the type and sub-category just set. A path left over from where the
    // setup was read would send the file back there.
    path.clear();
    // Must come before `toJson`, so that the JSON and the file name state the same terrain.
    confineTerrain(*this);
    return QdFile::Save(Terrain, name, toJson());
}

}  // namespace taltrove
