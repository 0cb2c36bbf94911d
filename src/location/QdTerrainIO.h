#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/SaveString.h"
#include "engine/scene/Handle.h"
#include "location/FileOutcome.h"
#include "location/KeyValueText.h"

namespace taltrove {

class QdFile;
class QdItem;
class SceneObject;

/// The location store: the key=value text of the file being read or written, the reader and the writer of locations,
/// levels, templates and game saves, and the table of terrains.
class QdTerrainIO {
public:
    static constexpr const char* PrefSepar = "~";  ///< Between the parts of a game file's name.

    static inline KeyValueText saveText;
    static inline const std::string savePrefix;            ///< Put before every key; no file uses one.
    static inline std::vector<Handle<QdItem>> allQdItems;  ///< The objects of the last save or load.
    static inline double lastLoadTime = 0;                 ///< Seconds that the last template took to load.

    // The text store. A value that is not a finite number reads as absent.

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetBool(std::string_view key, bool value);
    static void SetString(std::string_view key, std::string_view value);
    static int GetInt(std::string_view key, int fallback);
    static float GetFloat(std::string_view key, float fallback);
    static bool GetBool(std::string_view key, bool fallback);
    static bool GetBool(std::string_view key, int fallback);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    /// Reads a number or flag into its field, which keeps its value when the key is absent.
    template <class Value>
    static void read(std::string_view key, Value& field) {
        SaveReader(saveText.find(key).value_or("")).read(field);
    }
    template <class Value>
    static void write(std::string_view key, Value value) {
        SetString(key, SaveWriter().add(value).joined());
    }
    static bool isKey(std::string_view key);
    /// Whether the text holds a key that every location, level, template and game save has.
    static bool hasLocationKeys();
    static bool isRuleInTerrain();
    /// Reads a point-decimal number in any locale; 0 when the text is none.
    static float parserFloat(std::string_view text);
    /// The parts, each followed by "~".
    template <class... Parts>
    static std::string GetSavePrefix(const Parts&... parts) {
        return ((std::string(parts) + PrefSepar) + ...);
    }

    // Writing

    /// Writes the scene as the current save file, under that name. Fails, with no file changed, when it cannot.
    [[nodiscard]] static FileOutcome SaveTerrain(const std::string& configName);
    /// What `SaveTerrain` would write into `file`: the text and, on a generated terrain, the binary tail.
    static std::string composeLocation(const QdFile& file);
    static std::string GObjToSaveString(const QdItem& item);
    static std::string QdFpsToSaveString();

    // Reading

    /// Makes the text part of a location file the store's when the reader would read it: within the limits of what
    /// the writer writes, which are counted on the bare text before anything is built from it, and with the keys of
    /// a location. Otherwise the store is left empty, and the result tells why.
    static FileOutcome takeText(std::string text);
    /// Why the game would not open a location, level, template or game save of this content on `terrain`, or none:
    /// its text is one that `takeText` takes, of no newer version, and on a generated terrain the ground follows it
    /// whole. Opening a file asks this, and so does receiving one, so that what is received opens. Afterwards the
    /// store holds the text, or nothing.
    static FileOutcome examine(std::string_view content, std::string_view terrain);

    /// Loads the current save file into the scene. Unless it succeeds, the scene is unchanged; `tooNew` is for a
    /// file of a newer version, whether its header or its text says so.
    static FileOutcome LoadTerrain(const QdFile* file);
    /// Loads a template's objects under a new group.
    static Opened<SceneObject*> LoadTemplate(QdFile& file);
    /// Creates the objects of `saveText`, as children of `group` when there is one.
    static void LoadAllItems(const std::string& prefix, SceneObject* group);
    /// Null when the record is damaged or names no placeable object.
    static SceneObject* GObjFromSaveString(int number, std::string_view record);
    static SceneObject* QdFpsFromSaveString(std::string_view record);
    static SceneObject* findItem(std::int64_t number);
    static SceneObject* findItem(std::string_view name);
    static int CountItem(std::int64_t number);

    // The terrains. Each is a scene, whose terrain object bears the same name.

    static constexpr int terrainCount = 7;
    static constexpr std::array<const char*, terrainCount> TerrainList = {
        "Terrain01", "Terrain_m3", "Terrain_m2", "Terrain_m1", "Terrain02", "Terrain03", "Terrain04"};
    static constexpr std::array<bool, terrainCount> TerrainListIsGen = {false, true, true, true, false, false, false};
    static constexpr std::array<float, terrainCount> TerrainListHeight = {600, 600, 600, 600, 600, 600, 600};
    static constexpr std::array<float, terrainCount> TerrainListSize = {100, 1200, 800, 500, 2500, 2500, 500};
    static constexpr const char* templateTerrain = "Templ01";  ///< The scene in which templates are built.
    static constexpr const char* mazeTerrain = "Labir01";      ///< Stands for a terrain in a maze setup's name.

    /// -1 when the table lacks the name.
    static int getTerraiIndex(std::string_view name);
    static int getTerraiIndex();
    /// An index outside the table gives "", 0 or false.
    static std::string getTerrainName(int index);
    static float getTerrainHeight(int index);
    static float getTerrainSize(int index);
    static bool isTerrainGen(int index);
    static bool isTerrainGen(std::string_view name);
    static bool isTerrainGen();
    /// Whether the name is that of a location scene: one of the table's, or the template scene.
    static bool isLocationScene(std::string_view name);
    /// The first known terrain name that occurs in the text; empty when none does.
    static std::string correctTerrainName(std::string_view text);
    static std::string correctTerrainName(std::string_view text, std::string_view name);
};

}  // namespace taltrove
