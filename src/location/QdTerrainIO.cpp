// The text store and the table of terrains. The writer and the reader have files of their own.

#include "location/QdTerrainIO.h"

#include <algorithm>

#include "core/QdGlbOptions.h"
#include "engine/host/Text.h"
#include "engine/terrain/Terrain.h"
#include "location/LocationKeys.h"

namespace taltrove {
namespace {

// `fallback` serves as input and output: read() may overwrite it, and whatever it holds afterwards
// is returned. A key for which read() leaves it alone thus yields the caller's fallback.
template <class Value>
Value readOr(std::string_view key, Value fallback) {
    QdTerrainIO::read(key, fallback);
    return fallback;
}

bool isInTable(int index) {
    return index >= 0 && index < QdTerrainIO::terrainCount;
}

}  // namespace

void QdTerrainIO::SetInt(std::string_view key, int value) {
    write(key, value);
}

void QdTerrainIO::SetFloat(std::string_view key, float value) {
    write(key, value);
}

void QdTerrainIO::SetBool(std::string_view key, bool value) {
    write(key, value);
}

void QdTerrainIO::SetString(std::string_view key, std::string_view value) {
    saveText.append(key, value);
}

int QdTerrainIO::GetInt(std::string_view key, int fallback) {
    return readOr(key, fallback);
}

float QdTerrainIO::GetFloat(std::string_view key, float fallback) {
    return readOr(key, fallback);
}

bool QdTerrainIO::GetBool(std::string_view key, bool fallback) {
    return readOr(key, fallback);
}

// An int fallback counts as true only when it is exactly 1, so 2 gives false.
bool QdTerrainIO::GetBool(std::string_view key, int fallback) {
    return readOr(key, fallback == 1);
}

std::string QdTerrainIO::GetString(std::string_view key, std::string_view fallback) {
    // Returns a copy, so the result stays valid when the store is later changed or emptied.
    return std::string(saveText.find(key).value_or(fallback));
}

bool QdTerrainIO::isKey(std::string_view key) {
    return saveText.find(key).has_value();
}

// One of the three keys is enough.
bool QdTerrainIO::hasLocationKeys() {
    return isKey(locationKey::version) || isKey(locationKey::terrain) || isKey(locationKey::itemCount);
}

bool QdTerrainIO::isRuleInTerrain() {
    constexpr int absent = -101;
    // The fallback serves as the mark of a missing key, so a stored -101 would count as absent
    // too.
    return GetInt(savePrefix + "Rule_LimitScope", absent) != absent;
}

float QdTerrainIO::parserFloat(std::string_view text) {
    // Text that is not a number gives 0 and cannot be told from a real "0".
    return text::toFloat(text).value_or(0);
}

// The name must match a table entry exactly. The index also serves the height, size and generation
// tables, so all of them must keep the same order. An unknown name gives -1, which isInTable
// refuses, so the lookups by index then answer with an empty name, 0 or false.
int QdTerrainIO::getTerraiIndex(std::string_view name) {
    const auto found = std::ranges::find(TerrainList, name);
    return found == TerrainList.end() ? -1 : int(found - TerrainList.begin());
}

int QdTerrainIO::getTerraiIndex() {
    return getTerraiIndex(QdGlbOptions::curTerrainName);
}

std::string QdTerrainIO::getTerrainName(int index) {
    return isInTable(index) ? TerrainList[index] : "";
}

float QdTerrainIO::getTerrainHeight(int index) {
    return isInTable(index) ? TerrainListHeight[index] : 0;
}

float QdTerrainIO::getTerrainSize(int index) {
    return isInTable(index) ? TerrainListSize[index] : 0;
}

bool QdTerrainIO::isTerrainGen(int index) {
    return isInTable(index) && TerrainListIsGen[index];
}

bool QdTerrainIO::isTerrainGen(std::string_view name) {
    return isTerrainGen(getTerraiIndex(name));
}

bool QdTerrainIO::isTerrainGen() {
    const Terrain* terrain = Terrain::active();
    // Goes by the name of the active terrain, not by curTerrainName as getTerraiIndex() does.
    return terrain && isTerrainGen(terrain->name());
}

bool QdTerrainIO::isLocationScene(std::string_view name) {
    // The template terrain has a test of its own, so it needs no place in the table.
    return name == templateTerrain || isInTable(getTerraiIndex(name));
}

// Finds a known terrain name anywhere inside `text` and returns the bare name, or an empty string
// when there is none. Table names are tried first, then the maze, then the template. The first hit
// in table order wins, so if one name contained another, their order would decide.
std::string QdTerrainIO::correctTerrainName(std::string_view text) {
    const auto occurs = [text](std::string_view name) { return !correctTerrainName(text, name).empty(); };
    if (const auto found = std::ranges::find_if(TerrainList, occurs); found != TerrainList.end()) return *found;
    return occurs(mazeTerrain) ? mazeTerrain : correctTerrainName(text, templateTerrain);
}

std::string QdTerrainIO::correctTerrainName(std::string_view text, std::string_view name) {
    // The search is case-sensitive.
    return text.find(name) == text.npos ? std::string() : std::string(name);
}

}  // namespace taltrove
